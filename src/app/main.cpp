#include "app/Game.h"
#include "app/Options.h"
#include "platform/CrashHandler.h"
#include "platform/sdl/SdlBackend.h"
#include "utils/SystemStats.h"

#include <iostream>
#include <random>

namespace vb {
namespace {

constexpr std::chrono::seconds kCrashReportPatience{2};

std::filesystem::path findAssets()
{
    auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (!std::filesystem::is_directory(assets))
        throw SetupError(fmt::format("{} is missing: run ./play to bake it", assets.string()));
    return assets;
}

void play(const Options& options)
{
    const Directories directories{findAssets(), options.dataDirectory};
    const DirectoryLock lock(directories.documents);
    SdlBackend backend("The VaskBimbles", options.device.contentSize, options.fullscreen);
    Platform platform(backend, options.device, directories, std::random_device()());
    const CrashHandler crashHandler([&](const ErrorEvent& error) {
        platform.events.unhandledError.trigger(error);
        backend.http().flush(kCrashReportPatience);
    });

    Game game(platform);
    if (options.developer)
        platform.display.stage.add<SystemStats>(game.core);
    game.start();
    backend.run(platform);
}

} // namespace
} // namespace vb

int main(int argc, char** argv)
{
    try {
        if (const auto options = vb::Options::parse(argc, argv, std::cout))
            vb::play(*options);
        return EXIT_SUCCESS;
    } catch (const vb::SetupError& error) {
        std::cerr << "vaskbimbles: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
