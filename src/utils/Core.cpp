/*
 * Builds the shared services on one platform host, and adds localized pictures, a file check and
 * the Android back key. The services are built in the order in which the class declares them, so
 * `audio` must stand before `touchInteraction` and `scheduler` before `spriteManager`, which
 * receive them.
 */
#include "utils/Core.h"

namespace vb {
namespace {

constexpr double kBackKeyLockMs = 800;

} // namespace

Core::Core(Platform& host)
    : platform(host), config(host.device.model), scheduler(host.clock, host.events),
      audio(host.directories.resources, host.backend.mixer(), host.events, host.log),
      touchInteraction(host.touches, audio),
      spriteManager(host.directories.resources, host.display.textures, scheduler, host.log),
      i18n(host.directories.resources, host.log, host.device.language)
{
    host.events.backKey.bind(*this, [this](KeyPhase phase) { onBackKey(phase); });
}

Image* Core::newLImageRect(Group& parent, const std::string& baseName)
{
    // With "fr" in use, "title" is tried as title_fr.png, title_fr.jpg, title_en.png and
    // title_en.jpg, and the first that exists wins.
    for (const std::string& language : {i18n.usedLangage(), std::string("en")}) {
        for (const char* extension : {"png", "jpg"}) {
            const std::string path = fmt::format("{}_{}.{}", baseName, language, extension);
            if (platform.display.textures.exists(path))
                return &parent.addImage(path);
        }
    }
    platform.log.print("img not found\t" + baseName);
    platform.log.missing(AssetKind::Picture, baseName);
    return nullptr;
}

bool Core::doesFileExist(const std::string& path) const
{
    const bool exists = std::filesystem::is_regular_file(platform.directories.resources / path);
    platform.log.print(fmt::format("{} -> {}\n", exists ? "File found" : "File does not exist", path));
    return exists;
}

void Core::onBackKey(KeyPhase phase)
{
    if (phase != KeyPhase::Up || !run.androidKeyActive || m_backKeyLock.isPending())
        return;
    // The call is empty because only the pending ticket matters: further releases are dropped
    // while it waits. It is set before the trigger, so the lock already holds while the listeners
    // run.
    m_backKeyLock = platform.timers.after(*this, kBackKeyLockMs, [] {});
    events.onAndroidBack.trigger();
}

} // namespace vb
