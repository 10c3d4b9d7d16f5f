#include "platform/display/Group.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"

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
    if (m_mask) {
        drawAsLayer(quads, toPixels, opacity, *m_mask,
                    [this](DrawList& into, const Transform& toLayer) { drawChildren(into, toLayer, 1); });
    } else if ((fadesAsOne && opacity < 1) || !seenThrough.empty()) {
        drawAsLayer(quads, toPixels, opacity, growingLayer(m_flattened),
                    [this](DrawList& into, const Transform& toLayer) {
                        drawChildren(into, toLayer, 1);
                        drawSeenThrough(into, toLayer);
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

// The colour goes in last and takes the place of whatever the children drew, keeping their outline and opacity.
void Group::drawSilhouette(DrawList& quads, const Transform& toPixels, float opacity, Color color)
{
    Layer& layer = growingLayer(m_silhouette);
    drawAsLayer(quads, toPixels, opacity, layer, [&](DrawList& into, const Transform& toLayer) {
        drawChildren(into, toLayer, 1);
        into.push_back({.placement = placeBox(toLayer, layer.area), .tint = color, .blend = BlendMode::SourceIn});
    });
}

// Drawn atop the group's own picture, they take its outline: they show only where it covers them.
void Group::drawSeenThrough(DrawList& quads, const Transform& toLayer)
{
    const Transform fromScreen = toLayer * toScreen().inverse();
    for (const SeenThrough& each : seenThrough) {
        Group* object = each.object.get();
        if (!object || !object->isShown())
            continue;
        const Transform toObject = fromScreen * object->toScreen();
        const float opacity = each.opacity * object->shownOpacity();
        const std::size_t first = quads.size();
        if (each.silhouette)
            object->drawSilhouette(quads, toObject, opacity, *each.silhouette);
        else
            object->draw(quads, toObject, opacity);
        for (auto quad = quads.begin() + static_cast<std::ptrdiff_t>(first); quad != quads.end(); ++quad)
            quad->blend = BlendMode::SourceAtop;
    }
}

Group::Layer& Group::growingLayer(std::unique_ptr<Layer>& layer)
{
    if (!layer)
        layer = std::make_unique<Layer>(Layer{{}, display().textures.make(MaskedLayer{}, {})});
    layer->area.include(localBounds());
    return *layer;
}

// The layer is drawn in the group's own space, so a group that only moves or fades keeps its cached picture.
void Group::drawAsLayer(DrawList& quads, const Transform& toPixels, float opacity, Layer& layer,
                        const DrawInto& content)
{
    const Bounds& area = layer.area;
    const Size size = area.size();
    const Size pixels{std::round(size.width * toPixels.xAxis.length()),
                      std::round(size.height * toPixels.yAxis.length())};
    if (pixels.width < 1 || pixels.height < 1)
        return;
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
