#pragma once

#include "platform/display/Group.h"

namespace vb {

class Textures;

/// A hidden figure's outline, as it shows over whoever stands before it: a band of the figure's own colour between
/// two light ones and two dark keylines, around its shape and never inside it. It follows the shape smoothed, its
/// notches between tufts of fur filled, so that a fluffy figure gets one calm contour rather than a squiggle. Each pose
/// is drawn once into a picture, and shown after that as one quad, so that a crowded fight costs no more than one quad
/// a sign.
class FigureOutline {
public:
    FigureOutline(Textures& textures, Color colour);

    /// The outline of the figure's present pose. `toPixels` takes the figure's own space to the pixels drawn into.
    void show(Group& figure, DrawList& quads, const Transform& toPixels, float opacity);

private:
    /// One pose's picture, and the drawing of the figure that it was made from.
    struct Pose {
        DrawList drawing;
        Size pixels;
        std::shared_ptr<Texture> shape;
        std::shared_ptr<Texture> widened; ///< The shape grown, on its way to being smoothed.
        std::shared_ptr<Texture> smooth;  ///< The shape with its notches filled: what the line follows.
        std::shared_ptr<Texture> outline;
        std::uint64_t lastShown = 0;
    };

    Pose& poseFor(const DrawList& drawing, Size pixels);
    void paint(Pose& pose);

    Textures& m_textures;
    Color m_colour;
    Bounds m_area; ///< In the figure's own space; it grows to take in every pose, so that their pictures are alike.
    std::vector<Pose> m_poses;
    DrawList m_drawing;
    std::uint64_t m_shown = 0;
};

} // namespace vb
