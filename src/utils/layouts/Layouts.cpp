/*
 * Sizes elements to the screen and turns their LayoutPlace values into positions. Each addElement
 * sets the size in its own way, then calls place, which resolves both axes and inserts the object
 * into the group. FitLayout and SmallLayout work out their scale once, when made, while HugeLayout
 * does so for each element.
 */
#include "utils/layouts/Layouts.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"

#include <fmt/core.h>

namespace vb {
namespace {

float resolve(const LayoutPlace& place, float origin, float extent)
{
    // Ignores the origin, because HugeLayout's is already the centre: on a width of 1000, adding
    // it would give 1000 and not 500.
    if (std::holds_alternative<ScreenCentre>(place))
        return extent / 2;
    // On a width of 1000, 25 percent gives 250 from the left edge, or 750 from a HugeLayout's
    // centre.
    if (const auto* percent = std::get_if<Percent>(&place))
        return origin + extent * percent->ofScreen / 100;
    return origin + std::get<float>(place);
}

void place(Group& layout, DisplayObject& object, Vector2D origin, const LayoutPlace& atX, const LayoutPlace& atY)
{
    const Size content = layout.display().contentSize;
    object.setPosition({resolve(atX, origin.x, content.width), resolve(atY, origin.y, content.height)});
    layout.insert(object);
}

float fitScale(Size content, Size design)
{
    // Follows the longer side only: 1024 by 768 with a design of 853 by 640 gives 1024 / 853,
    // about 1.2. A square screen uses the height.
    return content.width > content.height ? content.width / design.width : content.height / design.height;
}

} // namespace

FitLayout::FitLayout(Display& display, Log& log, Size design)
    : Group(display), m_scale(fitScale(display.contentSize, design))
{
    log.print(fmt::format("{}", m_scale));
}

void FitLayout::addElement(DisplayObject& object, LayoutPlace atX, LayoutPlace atY)
{
    object.setScale(m_scale);
    place(*this, object, {}, atX, atY);
}

void HugeLayout::addElement(DisplayObject& object, LayoutPlace atX, LayoutPlace atY)
{
    const Size content = display().contentSize;
    // The larger ratio covers both axes: a 512 by 256 picture on 1024 by 768 is scaled by 3, not
    // 2, and overflows sideways.
    object.setScale(std::max(content.width / object.width(), content.height / object.height()));
    place(*this, object, display().contentCenter(), atX, atY);
}

SmallLayout::SmallLayout(Display& display, Log& log, Size design)
    : Group(display), m_scale(display.contentSize.width / design.width)
{
    log.print(fmt::format("{}", m_scale));
}

void SmallLayout::addElement(Rectangle& object, float largestWidth, float smallestWidth, LayoutPlace atX,
                             LayoutPlace atY)
{
    // A width of 400 at scale 1.2 wants 480; with a largest width of 450 it gets 450, and the
    // height grows by the same 1.125. The smallest width must not exceed the largest.
    const float wanted = std::clamp(object.width() * m_scale, smallestWidth, largestWidth);
    object.setSize(object.localBounds().size() * (wanted / object.width()));
    place(*this, object, {}, atX, atY);
}

} // namespace vb
