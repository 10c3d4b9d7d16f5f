/*
 * Finds map and book buttons by the level or ability they stand for, waits for scenes, and clears
 * popups. Lookups go through the shown objects from the front and throw when none fits, so callers
 * get a reference without a null check.
 */
#include "autoplay/Menus.h"

#include "interface/modal/Popup.h"

namespace vb::menus {
namespace {

constexpr int kFramesToSettle = 10;

template <class T>
T& frontmost(const HeadlessGame& game, const std::string& name, auto isWanted)
{
    const auto all = game.findAll<T>();
    const auto found = std::find_if(all.rbegin(), all.rend(), isWanted);
    if (found == all.rend())
        throw std::runtime_error(fmt::format("no button for {} is shown", name));
    return **found;
}

} // namespace

LevelButton& levelButton(const HeadlessGame& game, LevelId level)
{
    return frontmost<LevelButton>(game, level.key(), [&](const auto* each) { return each->state().id == level; });
}

AbilitySlot& abilitySlot(const HeadlessGame& game, AbilityId ability)
{
    return frontmost<AbilitySlot>(game, ability.key(), [&](const auto* each) { return each->skill() == ability; });
}

void arriveAt(HeadlessGame& game, SceneId scene)
{
    // A false result means the wait ended without the scene; throwing here keeps later taps from
    // landing on the wrong one.
    if (!game.runUntil([&] { return game.isAt(scene); }))
        throw std::runtime_error(fmt::format("scene {} never came", static_cast<int>(scene)));
    game.frames(kFramesToSettle);
}

int closePopups(HeadlessGame& game)
{
    int closed = 0;
    while (const Handle<Popup> popup = game.find<Popup>()) {
        if (popup->closeButton())
            game.tap(*popup->closeButton());
        // The handle is tested again after the tap. If it is still set, the popup has no close
        // button or stayed open, and another round would find the same one forever, so the loop
        // ends without counting it.
        if (popup)
            break;
        ++closed;
    }
    return closed;
}

} // namespace vb::menus
