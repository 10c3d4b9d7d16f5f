#pragma once

#include "level/bataille/FigureOutline.h"

#include <span>

namespace vb {

class ItemSurvie;
class Machine;
class VaskBimble;
class VaskTracker;

/// What a hidden creature or helping shows over whoever stands before it: its outline, or its life bar and marks as
/// they are.
struct CoveredSign {
    Handle<Group> figure;
    std::shared_ptr<FigureOutline> outline; ///< None for what shows as it is.
    float depth = 0;                        ///< The nearer is drawn over the farther.
    float opacity = 0;
    bool isWanted = false; ///< It fades in while it is, and out after.
};

/// Whoever is lower on the field draws in front, so a robot or a creature that stands before a creature would hide it
/// and its life bar, and one that stands on a helping of food would hide the food. Whoever stands there stays solid,
/// and what it hides is drawn over it as an outline in a colour of its own, with the creature's life bar and marks as
/// they are: the child always sees its team and what it is to eat, and can drag from them. Nothing of it lies over
/// the eyes and mouth of whoever it is drawn over.
class CoveredSigns {
public:
    explicit CoveredSigns(Textures& textures);
    CoveredSigns(const CoveredSigns&) = delete;
    CoveredSigns& operator=(const CoveredSigns&) = delete;

    /// Called once a frame, after the field is sorted by depth.
    void update(std::span<VaskBimble* const> creatures, std::span<VaskTracker* const> robots,
                std::span<ItemSurvie* const> food);

private:
    std::shared_ptr<FigureOutline> outlineOf(Machine& machine, Color colour);

    Textures& m_textures;
    std::shared_ptr<const Texture> m_softSquare;
    std::vector<std::pair<Handle<Group>, std::shared_ptr<FigureOutline>>> m_outlines;
};

/// What is drawn over a figure or its crown of marks, for a look from outside.
std::span<const CoveredSign> signsOver(const Group& front);

} // namespace vb
