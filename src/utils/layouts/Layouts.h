#pragma once

#include "platform/display/Group.h"

#include <variant>

namespace vb {

class Log;

struct ScreenCentre {};

struct Percent {
    float ofScreen;
};

/// A place along one axis of the screen.
using LayoutPlace = std::variant<float, Percent, ScreenCentre>;

constexpr Size kDefaultLayoutDesign{853, 640};

/// Scales its elements with the screen, and places them from its upper left corner.
class FitLayout : public Group {
public:
    FitLayout(Display& display, Log& log, Size design = kDefaultLayoutDesign);

    void addElement(DisplayObject& object, LayoutPlace atX, LayoutPlace atY);

private:
    float m_scale;
};

/// Scales each element to cover the screen, and places it from the screen's centre.
class HugeLayout : public Group {
public:
    using Group::Group;

    void addElement(DisplayObject& object, LayoutPlace atX, LayoutPlace atY);
};

/// Resizes its elements with the screen's width but within limits, and places them like a FitLayout.
class SmallLayout : public Group {
public:
    SmallLayout(Display& display, Log& log, Size design = kDefaultLayoutDesign);

    void addElement(Rectangle& object, float largestWidth, float smallestWidth, LayoutPlace atX, LayoutPlace atY);

private:
    float m_scale;
};

} // namespace vb
