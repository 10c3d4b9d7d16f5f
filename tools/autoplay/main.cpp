#include "autoplay/tour/Tour.h"

#include <CLI/CLI.hpp>

namespace vb {
namespace {

/// The options that every way of playing takes.
struct Common {
    std::string deviceName = "tablet";
    std::string language = "en";

    void addTo(CLI::App& command)
    {
        command.add_option("--device", deviceName)->check(CLI::IsMember({"tablet", "phone"}));
        command.add_option("--lang", language);
    }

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
    const auto options = std::make_shared<Options>();
    CLI::App& command = *app.add_subcommand("tour", "Write a picture of every screen and popup");
    options->addTo(command);
    command.add_option("directory", options->directory)->required();
    command.add_option("--only", options->only, "Only the legs whose name holds this");
    command.callback([options] {
        const auto missing = Tour(options->directory, options->device()).run(options->only);
        for (const std::string& asset : missing)
            fmt::print("missing {}\n", asset);
        if (!missing.empty())
            throw CLI::RuntimeError();
    });
}

} // namespace
} // namespace vb

int main(int argc, char** argv)
{
    CLI::App app("Plays the real game without a window, by touches.", "autoplay");
    app.require_subcommand(1);
    vb::addTour(app);
    try {
        app.parse(argc, argv);
        return EXIT_SUCCESS;
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "autoplay: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
