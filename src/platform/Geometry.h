/*
 * Provides float value types for 2D work: vectors, sizes, upright boxes and affine maps. A box
 * starts inside out, so that including others makes it grow, and Transform uses this to map a box
 * by including its four mapped corners. Maps chain with the right-hand one applied first.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace vb {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

/// A point or a displacement; y grows downwards.
struct Vector2D {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    friend constexpr Vector2D operator+(Vector2D a, Vector2D b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2D operator-(Vector2D a, Vector2D b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2D operator*(Vector2D v, float k) { return {v.x * k, v.y * k}; }
    friend constexpr Vector2D operator/(Vector2D v, float k) { return {v.x / k, v.y / k}; }
    bool operator==(const Vector2D&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr Size operator*(Size size, float k) { return {size.width * k, size.height * k}; }
    bool operator==(const Size&) const = default;
};

/// An upright box. The default one is empty, and grows to hold what is included in it.
struct Bounds {
    // With the limits inverted, the first include() takes over the other box's edges unchanged:
    // min(largest float, 5) is 5, and so is max(lowest float, 5).
    float xMin = std::numeric_limits<float>::max();
    float yMin = std::numeric_limits<float>::max();
    float xMax = std::numeric_limits<float>::lowest();
    float yMax = std::numeric_limits<float>::lowest();

    static constexpr Bounds centred(Size size)
    {
        return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
    }
    static constexpr Bounds from(Vector2D corner, Size size)
    {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }

    // A box of zero width is not empty, which lets a single point be included as a box of no size.
    bool isEmpty() const { return xMin > xMax; }
    Size size() const { return isEmpty() ? Size{} : Size{xMax - xMin, yMax - yMin}; }
    Vector2D centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    bool contains(Vector2D point) const
    {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    }

    // The comparisons are strict, so boxes that merely share an edge do not overlap: for 0 to 10
    // and 10 to 20, 10 < 10 is false. contains(), in contrast, counts the edges as inside.
    bool overlaps(const Bounds& other) const
    {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }

    /// Empty where they do not overlap.
    Bounds intersection(const Bounds& other) const
    {
        if (!overlaps(other))
            return {};
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }

    void include(const Bounds& other)
    {
        *this = {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                 std::max(yMax, other.yMax)};
    }

    bool operator==(const Bounds&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vector2D xAxis{1, 0};
    Vector2D yAxis{0, 1};
    Vector2D origin;

    static constexpr Transform translation(Vector2D by) { return {.origin = by}; }
    static constexpr Transform scaling(float x, float y) { return {{x, 0}, {0, y}}; }

    // Leaves out the origin, since a displacement or an axis does not change when the map shifts.
    Vector2D direction(Vector2D v) const { return xAxis * v.x + yAxis * v.y; }
    Vector2D operator()(Vector2D point) const { return direction(point) + origin; }

    Bounds operator()(const Bounds& box) const
    {
        Bounds result;
        // Without this, the minimum and maximum over an empty box's corners would turn it the
        // right way round, and the identity would make it cover everything.
        if (box.isEmpty())
            return result;
        // Any corner may become an extreme once the axes turn. With xAxis {0, 1} and yAxis {-1,
        // 0}, the box from (0, 0) to (2, 1) becomes the one from (-1, 0) to (0, 2).
        for (const float x : {box.xMin, box.xMax})
            for (const float y : {box.yMin, box.yMax})
                result.include(Bounds::from((*this)(Vector2D{x, y}), {}));
        return result;
    }

    /// `inner` first, then this.
    Transform operator*(const Transform& inner) const
    {
        // The order matters: translation({5, 0}) * scaling(2, 2) takes (1, 1) to (7, 2), while the
        // other way round gives (12, 2).
        return {direction(inner.xAxis), direction(inner.yAxis), (*this)(inner.origin)};
    }

    /// Of a map that flattens everything, this gives points that lie in no box.
    Transform inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        Transform result{Vector2D{yAxis.y, -xAxis.y} / determinant, Vector2D{-yAxis.x, xAxis.x} / determinant};
        // Needs the inverted axes set just above. For a scaling by 2 with origin (6, 0), they
        // halve the origin to (3, 0), and the inverse gets (-3, 0).
        result.origin = result.direction(origin) * -1;
        return result;
    }

    bool operator==(const Transform&) const = default;
};

} // namespace vb
