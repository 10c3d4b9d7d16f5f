/*
 * Parses SVG transform lists and calculates with the matrices they stand for, which take a point
 * x,y to a*x + c*y + e, b*x + d*y + f. parseTransform() cuts the text into functions, functionOf()
 * makes a matrix of each, and operator* joins them from left to right. Text that cannot be read
 * ends in a BakeError at the place handed in.
 */
#include "bake/draw/Affine.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <numbers>
#include <vector>

namespace vb::bake {
namespace {

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

bool isSeparator(char letter)
{
    return letter == ',' || letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r';
}

/// What one function of a transform list means, from its name and its numbers.
Affine functionOf(std::string_view name, const std::vector<double>& n, const Place& place)
{
    // Has to run before `n` is indexed, as it ensures that the numbers are there.
    const auto expect = [&](size_t least, size_t most) {
        if (n.size() < least || n.size() > most)
            throw BakeError(
                place, fmt::format("{}() in a transform takes {} to {} numbers, not {}", name, least, most, n.size()));
    };
    if (name == "matrix") {
        expect(6, 6);
        return {n[0], n[1], n[2], n[3], n[4], n[5]};
    }
    if (name == "translate") {
        expect(1, 2);
        // Members left out keep Affine's defaults, which must be those of the identity. A missing
        // second number is 0 here but repeats the first in scale().
        return {.e = n[0], .f = n.size() > 1 ? n[1] : 0};
    }
    if (name == "scale") {
        expect(1, 2);
        return {.a = n[0], .d = n.size() > 1 ? n[1] : n[0]};
    }
    if (name == "rotate") {
        // expect() takes a span, and 1 to 3 would let 2 through.
        if (n.size() != 1 && n.size() != 3)
            throw BakeError(place, fmt::format("rotate() in a transform takes 1 or 3 numbers, not {}", n.size()));
        const double angle = radians(n[0]);
        const Affine turn{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle)};
        if (n.size() == 1)
            return turn;
        // Moves the centre to the origin, turns, and moves back: rotate(90 10 0) takes 11,0 to
        // 1,0, then to 0,1, then to 10,1.
        return Affine{.e = n[1], .f = n[2]} * turn * Affine{.e = -n[1], .f = -n[2]};
    }
    if (name == "skewX") {
        expect(1, 1);
        return {.c = std::tan(radians(n[0]))};
    }
    if (name == "skewY") {
        expect(1, 1);
        return {.b = std::tan(radians(n[0]))};
    }
    throw BakeError(place, fmt::format("\"{}\" is not a transform", name));
}

} // namespace

// The result applies `inner` first. In translate(10) * scale(2), a is 2 and e is 10, so x = 1
// becomes 12.
Affine Affine::operator*(const Affine& inner) const
{
    return {.a = a * inner.a + c * inner.b,
            .b = b * inner.a + d * inner.b,
            .c = a * inner.c + c * inner.d,
            .d = b * inner.c + d * inner.d,
            .e = a * inner.e + c * inner.f + e,
            .f = b * inner.e + d * inner.f + f};
}

// For a scale of 2 with a shift of 10 along x, the determinant is 4, a becomes 0.5 and e becomes
// -20 / 4 = -5, which takes 12 back to 1.
Affine Affine::inverse(const Place& place) const
{
    const double determinant = a * d - b * c;
    // A uniform scale below about a millionth already counts as flat.
    if (std::abs(determinant) < 1e-12)
        throw BakeError(place, "a transform here flattens everything");
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * f - d * e) / determinant,
            (b * e - a * f) / determinant};
}

std::string Affine::svg() const
{
    return fmt::format("matrix({} {} {} {} {} {})", a, b, c, d, e, f);
}

Affine parseTransform(std::string_view text, const Place& place)
{
    Affine result;
    size_t at = 0;
    const auto skipSeparators = [&] {
        while (at < text.size() && isSeparator(text[at]))
            ++at;
    };
    for (skipSeparators(); at < text.size(); skipSeparators()) {
        const size_t opening = text.find('(', at);
        const size_t closing = text.find(')', at);
        if (opening == text.npos || closing == text.npos || closing < opening)
            throw BakeError(place, fmt::format("cannot read the transform \"{}\"", text));
        std::string_view name = text.substr(at, opening - at);
        // Allows blanks before the bracket, as in `scale (2)`.
        while (!name.empty() && isSeparator(name.back()))
            name.remove_suffix(1);
        std::vector<double> numbers;
        for (size_t k = opening + 1; k < closing;) {
            if (isSeparator(text[k])) {
                ++k;
                continue;
            }
            double number = 0;
            // Reading stops where the number does, so `10-5` gives 10 and -5 without a separator,
            // while `45deg` fails at the d. A leading plus sign fails as well.
            const auto [end, failure] = std::from_chars(text.data() + k, text.data() + closing, number);
            if (failure != std::errc())
                throw BakeError(place, fmt::format("cannot read the transform \"{}\"", text));
            numbers.push_back(number);
            k = size_t(end - text.data());
        }
        // Multiplying on the right makes the function written last act on a point first.
        result = result * functionOf(name, numbers, place);
        at = closing + 1;
    }
    return result;
}

} // namespace vb::bake
