#pragma once

#include "bake/draw/Element.h"

namespace vb::bake {

/// One picture of a sheet.
struct Frame {
    std::string id;
    double pivotX = 0; ///< In the sheet's pixels, like the places of a rig.
    double pivotY = 0;
    bool mayBeBlank = false;
    int coarse = 1; ///< Drawing units to a pixel.
    Element art;    ///< A group that puts the pivot on the origin.
};

/// A point, or the size of the figure, that code places things against. In the figure's units as its clips show it,
/// so the sheet's scale does not apply; in a picture's, as its drawing gives them.
struct Anchor {
    std::string name;
    double x = 0;
    double y = 0;
    Place place;
};

struct Sheet {
    std::string name;
    Place place;
    double density = 1; ///< Pixels to a unit.
    std::vector<Frame> frames;
    std::vector<Anchor> anchors;
    std::vector<Element> definitions; ///< Those of this sheet alone.
};

/// A picture drawn on its own, with the points that code places things against it.
struct DrawnPicture {
    Element art;
    std::vector<Anchor> anchors;
};

/// A source drawing with its includes, templates, repeats and expressions worked out. Figures and sprites are still
/// references.
struct Drawing {
    std::vector<Element> definitions; ///< Styles, and whatever else stands outside the pictures and sheets.
    std::vector<DrawnPicture> pictures;
    std::vector<Sheet> sheets;
};

enum class Detail {
    Outline, ///< The names and pivots of the frames without their art, which is much quicker.
    Full,
};

Drawing readDrawing(const std::string& path, Sources& sources, Detail detail);

} // namespace vb::bake
