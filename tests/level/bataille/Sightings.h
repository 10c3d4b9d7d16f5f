#pragma once

#include "autoplay/HeadlessGame.h"

namespace vb::test {

/// Looks at the screen as a child would, to find a creature whose face is covered by whatever stands before it with
/// nothing of the creature drawn in view: neither most of its head nor, over what covers it, a sign that follows the
/// edge of its head. It compares pictures of the same frame with the creature and what stands before it
/// taken away in turn, so it judges the drawing and not the rule that chose it.
class Sightings {
public:
    explicit Sightings(HeadlessGame& game) : m_game(game) {}

    /// The names of the creatures, in a battle or a survival on show, lost from view in this frame.
    std::vector<std::string> lostFromView();

private:
    HeadlessGame& m_game;
};

} // namespace vb::test
