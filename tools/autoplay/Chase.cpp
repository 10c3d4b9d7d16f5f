/*
 * Opens a pursuit from a level text and plays it by touch. A caller opens the level, starts it by
 * closing its first popup, then waits for robots to come near and jumps. The level is looked up in
 * the current scene at every use, so nothing here holds on to a scene that may have been replaced.
 */
#include "autoplay/Chase.h"

#include "autoplay/LevelText.h"
#include "interface/modal/Popup.h"
#include "play/machine/VaskTrackerPoursuite.h"

namespace vb {

// The placeholders are filled in order: creature, hits, enemies. The creature is granted first if
// the player lacks it, so that a fresh save can run any pursuit.
void Chase::open(std::string_view enemies, CreatureId vb, int maxHits)
{
    constexpr auto kLevel = R"(
        <mode synapse_min="30" synapse_max="30" vb="{}" max_hits="{}">
          <level bg_asset="garden_run" syn_color="black" speed="420" xp_value="10" bonus_xp_value="2">{}</level>
        </mode>)";
    if (!m_game.game.data.vbDataController.isOwned(vb))
        m_game.game.data.dataAccessor.grantVaskBimble(vb);
    openLevelText<LevelPoursuite>(m_game, fmt::format(kLevel, keysOf(vb).name, maxHits, enemies), {1, 10});
}

void Chase::start()
{
    // The level has to reach its pause before there is a popup to close.
    m_game.runUntil([this] { return level().state() == StateId::Pause; });
    closePopup();
}

void Chase::closePopup()
{
    const Popup* popup = m_game.find<Popup>();
    if (!popup)
        throw std::runtime_error("no popup is open");
    m_game.tap(*popup->closeButton());
}

LevelPoursuite& Chase::level() const
{
    auto* scene = m_game.find<ModeScene<LevelPoursuite>>();
    if (!scene)
        throw std::runtime_error("no pursuit is in view");
    return scene->level();
}

bool Chase::approach(float distance)
{
    // A robot level with the runner or already behind it does not count: with a distance of 100,
    // one 100 ahead is near, one 0 ahead is not.
    const auto isNear = [&](const VaskTrackerPoursuite* robot) {
        const float ahead = robot->position().x - runner().position().x;
        return ahead > 0 && ahead <= distance;
    };
    return m_game.runUntil(
        [&] { return std::ranges::any_of(level().field().machines.listAlive<VaskTrackerPoursuite>(), isNear); });
}

void Chase::press()
{
    m_game.touch(TouchPhase::Began, thumb());
}

void Chase::lift()
{
    m_game.touch(TouchPhase::Ended, thumb());
}

// The frames between press and lift are what the game sees as the length of the hold.
void Chase::jump(int framesDown)
{
    press();
    m_game.frames(framesDown);
    lift();
}

/// Low on the right, where no popup has a button.
Vector2D Chase::thumb() const
{
    // On a screen of 1024 by 768 this is about (973, 691).
    const Size screen = m_game.platform.display.contentSize;
    return {0.95F * screen.width, 0.9F * screen.height};
}

} // namespace vb
