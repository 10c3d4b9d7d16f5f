#include "platform/display/Group.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"

#include <array>
#include <numbers>

namespace vb {

/// The children drawn as one picture over an area of the group's own space.
struct Group::Layer {
    Bounds area;
    std::shared_ptr<Texture> texture;
    DrawList scratch;
};

Group::Group(Display& display) : DisplayObject(display) {}

Group::~Group() = default;

Group& Group::addGroup(Vector2D at)
{
    auto& group = add<Group>();
    group.setPosition(at);
    return group;
}

Image& Group::addImage(const std::string& path)
{
    return add<Image>(path);
}

Image& Group::addImage(const std::string& path, Size size, Vector2D at)
{
    Image& image = addImage(path);
    image.setSize(size);
    image.setPosition(at);
    return image;
}

Image& Group::addPictureAt(const std::string& path, Vector2D at, float scale)
{
    Image& image = addImage(path);
    image.setSize(image.size() * scale);
    image.setPosition(at);
    return image;
}

Rectangle& Group::addRectangle(const Bounds& area, Color color, float opacity)
{
    auto& rectangle = add<Rectangle>(area.size());
    rectangle.setPosition(area.centre());
    rectangle.fill = color;
    rectangle.alpha = opacity;
    return rectangle;
}

Rectangle& Group::addHitArea(const Bounds& area)
{
    Rectangle& rectangle = addRectangle(area, kBlack, 0);
    rectangle.isHitTestable = true;
    return rectangle;
}

Text& Group::addText(std::string text, const TextStyle& style, Vector2D at, ReferencePoint point)
{
    auto& object = add<Text>(std::move(text), style);
    object.setPosition(at);
    object.setReferencePoint(point);
    return object;
}

void Group::insert(DisplayObject& object)
{
    if (object.m_parent && !object.isRetired())
        adopt(object.m_parent->release(object));
}

void Group::insert(std::size_t index, DisplayObject& object)
{
    insert(object);
    if (object.m_parent == this && !object.isRetired() && index < m_children.size())
        std::rotate(m_children.begin() + static_cast<std::ptrdiff_t>(index), m_children.end() - 1, m_children.end());
}

void Group::removeChildren()
{
    while (!m_children.empty() && !isRetired())
        m_children.back()->removeSelf();
}

void Group::sortByY()
{
    // An insertion sort: from one frame to the next the order hardly changes, and this allocates nothing.
    for (auto next = m_children.begin(); next != m_children.end(); ++next) {
        auto place = next;
        while (place != m_children.begin() && place[-1]->y > (*next)->y)
            --place;
        std::rotate(place, next, next + 1);
    }
}

void Group::setMask(const std::string& path, Vector2D at)
{
    auto picture = display().textures.load(path);
    if (!picture)
        return;
    const Bounds area = Transform::translation(at)(Bounds::centred(picture->shown));
    m_mask = std::make_unique<Layer>(Layer{area, display().textures.make(MaskedLayer{std::move(picture)}, {})});
}

Bounds Group::maskArea() const
{
    return m_mask ? m_mask->area : Bounds{};
}

Bounds Group::localBounds() const
{
    Bounds all;
    for (const auto& child : m_children)
        if (child->isVisible)
            all.include(child->toParent()(child->localBounds()));
    return all;
}

void Group::draw(DrawList& quads, const Transform& toPixels, float opacity)
{
    const bool drawsCovered = !covered.empty() && !display().m_drawingCovered;
    if (m_mask) {
        drawAsLayer(quads, toPixels, opacity, *m_mask,
                    [this](DrawList& into, const Transform& toLayer) { drawChildren(into, toLayer, 1); });
    } else if ((fadesAsOne && opacity < 1) || drawsCovered) {
        drawAsLayer(quads, toPixels, opacity, growingLayer(m_flattened),
                    [this, drawsCovered](DrawList& into, const Transform& toLayer) {
                        drawChildren(into, toLayer, 1);
                        if (drawsCovered)
                            drawCovered(into, toLayer);
                    });
    } else {
        drawChildren(quads, toPixels, opacity);
    }
}

void Group::drawChildren(DrawList& quads, const Transform& toPixels, float opacity)
{
    for (const auto& child : m_children)
        if (child->isVisible && child->alpha > 0)
            child->draw(quads, toPixels * child->toParent(), opacity * std::min(child->alpha, 1.0F));
}

// White takes the place of whatever the children drew, keeping their outline and opacity. One picture a pose serves
// every colour and every outline.
bool Group::drawShape(DrawList& quads, const Transform& toPixels, float opacity)
{
    Layer& layer = growingLayer(m_shape);
    return drawAsLayer(quads, toPixels, opacity, layer, [&](DrawList& into, const Transform& toLayer) {
        drawChildren(into, toLayer, 1);
        into.push_back({.placement = placeBox(toLayer, layer.area), .blend = BlendMode::SourceIn});
    });
}

namespace {

/// On screen, as thick as a figure's own keyline on either side of the colour, so that it reads on the smallest
/// screen, and never so thick that it hides what it is drawn over.
constexpr Color kKeyline{51, 33, 46};
struct Ring {
    float radius; ///< In pixels, out from the edge of the shape.
    bool isKeyline;
};
constexpr std::array kRings{Ring{10.5F, true}, Ring{8, false}, Ring{2, true}};
constexpr float kOutlineReach = kRings.front().radius + 1;
/// Enough that a ring of copies of the shape, each moved that far, leaves no notch in a thin arm or ear.
constexpr int kDirections = 16;
/// Of the colour, inside the outline: enough to say where the body is, not so much that it hides what is before it.
constexpr float kInsideOpacity = 0.3F;

/// A square, solid but for a margin over which it fades out, laid over a place kept clear and its margin so that the
/// place has no hard edge.
constexpr int kSide = 64;
constexpr float kMargin = 0.18F;

Coverage softSquare()
{
    Coverage ink(static_cast<std::size_t>(kSide * kSide));
    const auto outside = [](int at) {
        const float t = (static_cast<float>(at) + 0.5F) / kSide;
        return std::max({kMargin - t, t - (1 - kMargin), 0.0F});
    };
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const float fade = 1 - std::hypot(outside(x), outside(y)) / kMargin;
            ink[static_cast<std::size_t>(y * kSide + x)] =
                static_cast<std::uint8_t>(255 * std::clamp(fade, 0.0F, 1.0F));
        }
    return ink;
}

} // namespace

// The shape drawn moved a little in every direction makes it thicker: rings of it, widest first, the keyline, the
// colour and the keyline again, and then the shape itself is cut out of them and faintly filled.
void Group::drawOutline(DrawList& quads, const Transform& toPixels, float opacity, Color color)
{
    Layer& layer = growingLayer(m_outline);
    const float reach = kOutlineReach / std::max(toPixels.xAxis.length(), 1e-3F);
    const Bounds shape = localBounds();
    layer.area.include({shape.xMin - reach, shape.yMin - reach, shape.xMax + reach, shape.yMax + reach});
    drawAsLayer(quads, toPixels, opacity, layer, [&](DrawList& into, const Transform& toLayer) {
        if (!drawShape(into, toLayer, 1))
            return;
        const Quad shape = into.back();
        into.pop_back();
        for (const Ring& ring : kRings)
            for (int i = 0; i < kDirections; ++i) {
                const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kDirections;
                Quad moved = shape;
                moved.placement.origin =
                    moved.placement.origin + Vector2D{std::cos(angle), std::sin(angle)} * ring.radius;
                moved.tint = ring.isKeyline ? kKeyline : color;
                into.push_back(moved);
            }
        Quad hollow = shape;
        hollow.blend = BlendMode::DestinationOut;
        into.push_back(hollow);
        Quad inside = shape;
        inside.tint = color;
        inside.alpha = kInsideOpacity;
        into.push_back(inside);
    });
}

void Group::drawSign(DrawList& quads, const Transform& toPixels, const Covered& sign)
{
    if (sign.look == Covered::Look::Outline) {
        drawOutline(quads, toPixels, sign.opacity * shownOpacity(), sign.colour);
    } else if (drawShape(quads, toPixels, sign.opacity * shownOpacity())) {
        quads.back().tint = sign.colour;
    }
}

// Drawn atop the group's own picture, they take its outline: they show only where it covers them. Drawn without what
// each covers in turn: two that cover each other would otherwise draw each other without end.
void Group::drawCovered(DrawList& quads, const Transform& toLayer)
{
    const Transform fromScreen = toLayer * toScreen().inverse();
    const auto shown = [](const Covered& each) { return each.object && each.object->isShown(); };
    const auto isSign = [](const Covered& each) { return each.look != Covered::Look::AsItIs; };
    const auto toObject = [&](const Transform& fromHere, const Covered& each) {
        return fromHere * each.object->toScreen();
    };
    display().m_drawingCovered = true;
    const std::size_t first = quads.size();
    if (keptClear.isEmpty()) {
        for (const Covered& each : covered)
            if (shown(each) && isSign(each))
                each.object->drawSign(quads, toObject(fromScreen, each), each);
    } else {
        Layer& layer = growingLayer(m_signs);
        auto& clearing = display().m_softSquare;
        if (!clearing)
            clearing = display().textures.make(softSquare(), {kSide, kSide});
        drawAsLayer(quads, toLayer, 1, layer, [&](DrawList& into, const Transform& toSigns) {
            const Transform fromScreenToSigns = toSigns * toScreen().inverse();
            for (const Covered& each : covered)
                if (shown(each) && isSign(each))
                    each.object->drawSign(into, toObject(fromScreenToSigns, each), each);
            into.push_back({.texture = clearing.get(),
                            .stamp = clearing->stamp,
                            .placement = placeBox(toSigns * Transform::translation(keptClear.centre()),
                                                  Bounds::centred(keptClear.size() * (1 / (1 - 2 * kMargin)))),
                            .blend = BlendMode::DestinationOut});
        });
    }
    for (const Covered& each : covered)
        if (shown(each) && !isSign(each))
            each.object->draw(quads, toObject(fromScreen, each), each.opacity * each.object->shownOpacity());
    display().m_drawingCovered = false;
    for (auto quad = quads.begin() + static_cast<std::ptrdiff_t>(first); quad != quads.end(); ++quad)
        quad->blend = BlendMode::SourceAtop;
}

Group::Layer& Group::growingLayer(std::unique_ptr<Layer>& layer)
{
    if (!layer)
        layer = std::make_unique<Layer>(Layer{{}, display().textures.make(MaskedLayer{}, {})});
    layer->area.include(localBounds());
    return *layer;
}

// The layer is drawn in the group's own space, so a group that only moves or fades keeps its cached picture.
bool Group::drawAsLayer(DrawList& quads, const Transform& toPixels, float opacity, Layer& layer,
                        const DrawInto& content)
{
    const Bounds& area = layer.area;
    const Size size = area.size();
    const Size pixels{std::round(size.width * toPixels.xAxis.length()),
                      std::round(size.height * toPixels.yAxis.length())};
    if (pixels.width < 1 || pixels.height < 1)
        return false;
    const Transform toLayer = Transform::scaling(pixels.width / size.width, pixels.height / size.height) *
                              Transform::translation({-area.xMin, -area.yMin});
    layer.scratch.clear();
    content(layer.scratch, toLayer);

    Texture& texture = *layer.texture;
    DrawList& shown = std::get<MaskedLayer>(texture.source).quads;
    if (texture.size != pixels || shown != layer.scratch) {
        shown.swap(layer.scratch);
        texture.size = pixels;
        texture.stamp = display().textures.nextStamp();
    }
    const Transform placement = snapToPixels(placeBox(toPixels, area), pixels);
    quads.push_back({.texture = &texture, .stamp = texture.stamp, .placement = placement, .alpha = opacity});
    return true;
}

bool Group::hitTest(Vector2D point, std::vector<Handle<DisplayObject>>& hits)
{
    if (m_mask && !m_mask->area.contains(point))
        return false;
    bool isHit = false;
    for (auto each = m_children.rbegin(); each != m_children.rend(); ++each) {
        DisplayObject& child = **each;
        if (!child.isVisible || (child.alpha <= 0 && !child.isHitTestable) ||
            !child.hitTest(child.toParent().inverse()(point), hits))
            continue;
        isHit = true;
        if (child.touch.wasEverBound() || child.tap.wasEverBound())
            hits.emplace_back(child);
    }
    return isHit;
}

void Group::retireTree()
{
    retire();
    for (const auto& child : m_children)
        child->retireTree();
}

DisplayObject& Group::adopt(std::unique_ptr<DisplayObject> child)
{
    child->m_parent = this;
    if (isRetired())
        child->retireTree();
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child)
{
    const auto slot = std::ranges::find(m_children, &child, &std::unique_ptr<DisplayObject>::get);
    auto released = std::move(*slot);
    m_children.erase(slot);
    child.m_parent = nullptr;
    return released;
}

} // namespace vb
