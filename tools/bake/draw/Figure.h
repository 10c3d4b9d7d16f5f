#pragma once

#include "bake/draw/Element.h"

namespace vb::bake {

class Library;

/// What a <figure> or a <sprite> stands for: pictures of one sheet, from back to front.
struct Figure {
    struct Layer {
        size_t frame = 0;
        std::string transform = "scale(1)";
        double opacity = 1;
    };

    std::string sheet;
    std::vector<Layer> layers;
};

Figure readFigure(const Element& reference, Library& library);

} // namespace vb::bake
