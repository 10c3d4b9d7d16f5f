#pragma once

#include "autoplay/HeadlessGame.h"
#include "ecran/book/AbilitySlot.h"
#include "ecran/map/LevelButton.h"

/// Finding one's way about the map and the book, for bots and tests. What is not being shown throws.
namespace vb::menus {

LevelButton& levelButton(const HeadlessGame& game, LevelId level);
AbilitySlot& abilitySlot(const HeadlessGame& game, AbilityId ability);

/// Runs frames until the scene is there, and the map's first slide or the book's first fade is over.
void arriveAt(HeadlessGame& game, SceneId scene);

/// Taps the close button of each popup that has one, from the front, and tells how many there were.
int closePopups(HeadlessGame& game);

} // namespace vb::menus
