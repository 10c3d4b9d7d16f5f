#pragma once

#include "autoplay/HeadlessGame.h"

namespace vb {

/// The bot between levels: it finds its way about the map and the book by touches, and always ends up on the map.
class Traveller {
public:
    explicit Traveller(HeadlessGame& game) : m_game(game) {}

    /// From the launch, through the intro and the home screen.
    void reachMap();

    /// Waits for the map and closes whatever greets the player there.
    void settleOnMap();

    /// The one errand that ends elsewhere: in the level.
    void enterLevel(LevelId level);

    /// Equips these abilities in the book, buying those that are locked.
    void equip(const std::vector<AbilityId>& abilities);

private:
    void turnTo(int chapter);
    int chapterInView() const;
    Image& arrowInView(std::string_view picture) const;
    bool isInView(const DisplayObject& object) const;
    void press(const DisplayObject& button);
    void press(std::string_view picture);

    HeadlessGame& m_game;
};

} // namespace vb
