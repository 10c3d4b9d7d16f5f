/*
 * Reads the command line and either bakes the content or runs one of three tools, which draw clips
 * frame by frame, draw a folder of pictures or print facts about clips. Baking is what happens
 * without a subcommand. The tools run from callbacks during the parse, on variables of `run` that
 * the options have filled by then. Exceptions end up in `main`, which turns them into one message
 * and a failing exit code.
 */
#include "bake/Oven.h"
#include "bake/draw/Easels.h"
#include "bake/look/Contact.h"
#include "bake/look/Facts.h"
#include "bake/look/Strip.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <thread>

namespace vb::bake {
namespace {

namespace fs = std::filesystem;

// Mistakes go to the error stream and the tally to standard output. A single mistake makes the
// exit code a failure, even when other sources were baked.
int runBake(const Order& order)
{
    const Report report = bake(order);
    for (const std::string& mistake : report.mistakes)
        fmt::print(stderr, "{}\n", mistake);
    fmt::print("{} baked, {} up to date, {} mistakes\n", report.baked.size(), report.upToDate, report.mistakes.size());
    return report.mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// `words` are the character, its clips and the picture to write.
void drawStrip(Strip strip, const fs::path& assets, const std::vector<std::string>& words)
{
    // Checked first, so that with the output forgotten the last clip's name is not taken for a
    // file.
    if (!words.back().ends_with(".png"))
        throw std::runtime_error("the last word should be the .png file to write");
    strip.assets = assets;
    strip.character = words.front();
    // The parser asks for at least two words, so this range is valid. With exactly two the clips
    // stay empty, which stands for all of them.
    strip.clips.assign(words.begin() + 1, words.end() - 1);
    strip.save(words.back());
}

void drawContact(Contact contact, const fs::path& assets, const fs::path& output)
{
    // A folder that exists as given is kept. Otherwise it is sought under the assets and then
    // under their graphics, and the first hit ends the search because the path is a directory from
    // then on. Without a hit the path goes on unchanged.
    for (const fs::path& base : {assets, assets / "graphics"})
        if (!fs::is_directory(contact.folder) && fs::is_directory(base / contact.folder))
            contact.folder = base / contact.folder;
    contact.save(output);
}

/// `words` are the character and its clips.
void printFacts(const fs::path& assets, const std::vector<std::string>& words)
{
    // The character alone leaves the list of clips empty. A clip without a sheet is described with
    // an empty list of pictures.
    for (const BakedClip& clip : loadBakedClips(assets, words.front(), {words.begin() + 1, words.end()}))
        fmt::print("{}", describeClip(clip, clip.sheet.empty() ? std::vector<BakedPicture>()
                                                               : loadBakedSheet(assets, clip.sheet)));
}

int run(int argc, char** argv)
{
    // The order below names this same program as its drawer, and with this one word it serves
    // drawings instead. That has to be settled before the parser, which has no such word.
    if (argc == 2 && argv[1] == std::string_view(Easels::kServeWord))
        return serveDrawings();

    // On Linux this link leads to the running program, so the default assets lie beside it, while
    // the content is sought from the working directory.
    const fs::path program = fs::read_symlink("/proc/self/exe");
    Order order{.content = "content",
                .assets = program.parent_path() / "assets",
                .threads = static_cast<int>(std::thread::hardware_concurrency()),
                .drawer = program};
    CLI::App app("Turns the content into the game's assets. See docs/content.md.");
    // Set before the subcommands are added, because they inherit it: general options such as
    // --assets may then also follow a subcommand.
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--content", order.content, "The sources")->capture_default_str();
    app.add_option("--assets", order.assets, "Where the baked files go")->capture_default_str();
    // Takes one value at a time, so the word after it can still be a subcommand.
    app.add_option("--only", order.only, "Only the sources whose path holds this text")->allow_extra_args(false);
    app.add_option("--jobs", order.threads, "The number of threads")->check(CLI::PositiveNumber);

    // Shared by two subcommands, of which at most one can be given.
    std::vector<std::string> words;
    Strip strip;
    CLI::App* stripCommand = app.add_subcommand("strip", "Draw clips frame by frame");
    stripCommand->add_option("words", words, "CHARACTER [CLIP...] OUT.png")->required()->expected(2, -1);
    stripCommand->add_option("--zoom", strip.zoom)->check(CLI::PositiveNumber);
    stripCommand->add_option("--every", strip.every)->check(CLI::PositiveNumber);
    stripCommand->add_option("--frames", strip.frames, "Such as 3-12,20");
    stripCommand->add_flag("--dark", strip.isDark);
    stripCommand->add_option("--sound", strip.sound, "Drawn under the frames, such as sfx/crunch_walk");
    stripCommand->add_option("--sound-at", strip.soundAt, "CLIP:FRAME at which the sound starts");
    stripCommand->add_flag("--loop", strip.soundLoops, "The sound goes round");
    // Runs after the options are read, so an --assets further along the line counts too.
    stripCommand->callback([&] { drawStrip(strip, order.assets, words); });

    Contact contact;
    fs::path output;
    CLI::App* contactCommand = app.add_subcommand("contact", "Draw a folder of pictures side by side");
    contactCommand->add_option("folder", contact.folder, "May start at the assets or their graphics")->required();
    contactCommand->add_option("output", output)->required();
    contactCommand->add_option("--match", contact.match, "Only the pictures whose path holds this text");
    contactCommand->add_option("--cell", contact.cell, "The largest side, in pixels")->check(CLI::PositiveNumber);
    contactCommand->add_flag("--dark", contact.isDark);
    contactCommand->callback([&] { drawContact(contact, order.assets, output); });

    CLI::App* factsCommand = app.add_subcommand("facts", "Print what changes on each layer of clips, and when");
    factsCommand->add_option("words", words, "CHARACTER [CLIP...]")->required();
    factsCommand->callback([&] { printFacts(order.assets, words); });

    // Returns from here on a parse error or a call for help. What the tools throw is no parse
    // error and goes on to `main`.
    CLI11_PARSE(app, argc, argv);
    return app.get_subcommands().empty() ? runBake(order) : EXIT_SUCCESS;
}

} // namespace
} // namespace vb::bake

int main(int argc, char** argv)
{
    try {
        return vb::bake::run(argc, argv);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return EXIT_FAILURE;
    }
}
