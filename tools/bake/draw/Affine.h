#pragma once

#include "bake/Job.h"

#include <string>

namespace vb::bake {

/// An SVG transform: x' = a x + c y + e, y' = b x + d y + f.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    /// `inner` first, then this, as an outer group's transform applies to what an inner one made.
    Affine operator*(const Affine& inner) const;
    /// Throws if it flattens everything, since nothing drawn through it can be seen.
    Affine inverse(const Place& place) const;
    std::string svg() const;
};

/// The value of a `transform` attribute: matrix, translate, scale, rotate, skewX and skewY in any number.
Affine parseTransform(std::string_view text, const Place& place);

} // namespace vb::bake
