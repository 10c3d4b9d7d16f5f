#include "app/Game.h"
#include "app/Options.h"
#include "platform/CrashHandler.h"
#include "platform/Files.h"
#include "platform/sdl/SdlBackend.h"
#include "utils/SystemStats.h"

#include <iostream>
#include <random>

namespace vb {
namespace {

/// Long enough for a loaded machine to hand the report over; the player sees the box only after it.
constexpr std::chrono::seconds kCrashReportPatience{5};

std::filesystem::path findAssets()
{
    auto assets = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
    if (!std::filesystem::is_directory(assets))
        throw SetupError(fmt::format("{} is missing: run ./play to bake it", assets.string()));
    return assets;
}

/// The game in the real window. Building it may be refused with a SetupError; once it plays, whatever goes wrong is
/// an unhandled error, which is reported and shown before the game ends.
class WindowedGame {
public:
    explicit WindowedGame(const Options& options)
        : m_directories{findAssets(), options.dataDirectory}, m_lock(m_directories.documents),
          m_backend("The VaskBimbles", options.device.contentSize, options.fullscreen),
          m_platform(m_backend, options.device, m_directories, std::random_device()()),
          m_crashHandler(m_platform.documents, [this](const ErrorEvent& error) { reportCrash(error); }),
          m_game(m_platform)
    {
        if (options.developer)
            m_platform.display.stage.add<SystemStats>(m_game.core);
    }

    void play()
    {
        m_game.start();
        m_backend.run(m_platform);
    }

private:
    void reportCrash(const ErrorEvent& error)
    {
        m_platform.events.unhandledError.trigger(error);
        m_backend.http().flush(kCrashReportPatience);
        showErrorBox("The VaskBimbles has stopped", error.errorMessage);
    }

    Directories m_directories;
    DirectoryLock m_lock;
    SdlBackend m_backend;
    Platform m_platform;
    CrashHandler m_crashHandler;
    Game m_game;
};

/// A player who started the game from a menu has no console to read it on.
void refuse(const SetupError& error)
{
    const std::string line = fmt::format("vaskbimbles: {}", error.what());
    std::cerr << line << '\n';
    showErrorBox("The VaskBimbles cannot start", line);
}

} // namespace
} // namespace vb

int main(int argc, char** argv)
{
    vb::reopenClosedStandardDescriptors();
    std::optional<vb::Options> options;
    try {
        options = vb::Options::parse(argc, argv, std::cout);
    } catch (const vb::SetupError& error) {
        std::cerr << "vaskbimbles: " << error.what() << '\n'; // Answered where the command was typed.
        return EXIT_FAILURE;
    }
    if (!options)
        return EXIT_SUCCESS;

    std::optional<vb::WindowedGame> game;
    try {
        game.emplace(*options);
    } catch (const vb::SetupError& error) {
        vb::refuse(error);
        return EXIT_FAILURE;
    }
    game->play(); // Not caught, so that the crash handler sees the stack of whatever play throws.
    return EXIT_SUCCESS;
}
