/*
 * Offers the ways of playing as subcommands of one command-line program. Each add function
 * registers a subcommand, binds its options to a shared struct, and leaves a callback that does
 * the work once the values are parsed. The callbacks run inside app.parse, so whatever they throw
 * reaches the handlers in main, which turn it into the exit code.
 */
#include "autoplay/CoveredSheet.h"
#include "autoplay/campaign/Campaign.h"
#include "autoplay/monkey/Monkey.h"
#include "autoplay/tour/Tour.h"

#include <CLI/CLI.hpp>

namespace vb {
namespace {

/// The options that every way of playing takes.
struct Common {
    std::string deviceName = "tablet";
    std::string language = "en";

    // The parser writes straight into these members, so this object must stay in place until
    // parsing is over.
    void addTo(CLI::App& command)
    {
        command.add_option("--device", deviceName)->check(CLI::IsMember({"tablet", "phone"}));
        command.add_option("--lang", language);
    }

    // To be called from a callback: before parsing, it would see only the defaults.
    Device device() const
    {
        Device chosen = deviceName == "phone" ? Device::phone() : Device::tablet();
        chosen.language = language;
        return chosen;
    }
};

void addTour(CLI::App& app)
{
    struct Options : Common {
        std::string directory;
        std::string only;
    };
    // Shared, because the parser fills it and the callback reads it after this function has
    // returned; the callback's copy of the pointer keeps it alive.
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("tour", "Write a picture of every screen and popup");
    options->addTo(command);
    command.add_option("directory", options->directory)->required();
    command.add_option("--only", options->only, "Only the legs whose name holds this");
    command.callback([options] {
        Tour tour(options->directory, options->device());
        const auto missing = tour.run(options->only);
        for (const std::string& asset : missing)
            fmt::print("missing {}\n", asset);
        for (const auto& [picture, faults] : tour.labelFaults())
            fmt::print("{}: {}\n", picture, faults.first);
        // Thrown only after both lists are printed, so that one run tells everything. It carries
        // exit code 1.
        if (!missing.empty() || !tour.labelFaults().empty())
            throw CLI::RuntimeError();
    });
}

void addCoveredSheet(CLI::App& app)
{
    struct Options : Common {
        std::string file;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command =
        *app.add_subcommand("covered", "Write a sheet of every creature wholly and half behind every kind of robot");
    options->addTo(command);
    command.add_option("file", options->file)->required();
    // The sheet is drawn only when this subcommand is chosen, since the callback does not run
    // otherwise.
    command.callback([options] { coveredSheet(options->device()).savePng(options->file); });
}

void addCampaign(CLI::App& app)
{
    struct Options : Common {
        CampaignOptions campaign;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command =
        *app.add_subcommand("campaign", "Play all the levels, from an empty save unless told otherwise");
    options->addTo(command);
    // The folder must already exist, or parsing fails before any play starts. Without this option
    // the path stays empty, which asks for a new folder.
    command.add_option("--documents", options->campaign.documents, "Play from the save in this folder, and keep it")
        ->check(CLI::ExistingDirectory);
    command.add_option("--seed", options->campaign.seed);
    command.add_flag("--completionist", options->campaign.completionist, "Go on to every gear and achievement");
    command.add_flag("--idle", options->campaign.idle, "First try each level without a touch in play");
    command.callback([options] {
        // The device comes from the common options, which are parsed apart from the campaign's
        // own, so it is put in before the campaign is built.
        options->campaign.device = options->device();
        // The campaign tells of its own shortfalls; here they only become a failing exit code.
        if (!Campaign(options->campaign).run())
            throw CLI::RuntimeError();
    });
}

void addMonkey(CLI::App& app)
{
    struct Options : Common {
        std::uint64_t seed = 1;
        long frames = 100'000;
    };
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("monkey", "Mistreat the game at random, and check that it holds");
    options->addTo(command);
    command.add_option("--seed", options->seed);
    command.add_option("--frames", options->frames)->check(CLI::PositiveNumber);
    command.callback([options] {
        Monkey monkey(options->device(), options->seed);
        monkey.run(options->frames);
        // Reached only if the run returns without throwing, and so is the closing line. That line
        // names the seed, with which the same run can be asked for again.
        for (const auto& [scene, frames] : monkey.framesInScene())
            fmt::print("{:>9} frames in {}\n", frames, nameOf(scene));
        fmt::print("seed {}: no fault\n", options->seed);
    });
}

} // namespace
} // namespace vb

int main(int argc, char** argv)
{
    CLI::App app("Plays the real game without a window, by touches.", "autoplay");
    // Exactly one way of playing must be named; none at all is a parse error.
    app.require_subcommand(1);
    vb::addCampaign(app);
    vb::addCoveredSheet(app);
    vb::addMonkey(app);
    vb::addTour(app);
    try {
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        // Errors thrown during play, such as a level that does not open, end up here.
        fmt::print(stderr, "autoplay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
