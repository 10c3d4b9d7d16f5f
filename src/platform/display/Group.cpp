/*
 * Keeps a list of owned children, the first at the back, and draws, hit-tests and retires them by
 * recursion down the tree. Children come in through `adopt` and go out through `release`, which
 * keep a child's parent pointer in step with the list that owns it. Drawing takes one of three
 * paths: cut by a mask, flattened into a picture first, or straight into the caller's quads. Hit
 * testing walks the same list backwards.
 */
#include "platform/display/Group.h"

#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/display/Text.h"

namespace vb {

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
    // A new image already has the size from its file, so a picture of 200 by 100 at a scale of 0.5
    // becomes 100 by 50.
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
    // An object that has no parent or is retired stays as it is. The old group lets go before this
    // one adopts, so an object that is already here simply moves to the front.
    if (object.m_parent && !object.isRetired())
        adopt(object.m_parent->release(object));
}

void Group::insert(std::size_t index, DisplayObject& object)
{
    insert(object);
    // The object is last by now, and turning the tail by one brings it to `index`: A B C D with
    // index 1 becomes A D B C. An index past the end leaves it in front.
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
        // Only a strictly greater y is stepped over, which is what keeps equals in order. With y
        // of 1, 3, 2 the last child passes the 3, stops after the 1, and the rotation moves it
        // there.
        auto place = next;
        while (place != m_children.begin() && place[-1]->y > (*next)->y)
            --place;
        std::rotate(place, next, next + 1);
    }
}

void Group::setMask(const std::string& path, Vector2D at)
{
    auto picture = display().textures.load(path);
    // A picture that does not load leaves the former mask in place.
    if (!picture)
        return;
    // Worked out before `picture` is moved from in the next statement.
    const Bounds area = Transform::translation(at)(Bounds::centred(picture->shown));
    m_mask = std::make_unique<DrawnPicture>(display().textures, area, std::move(picture));
}

Bounds Group::maskArea() const
{
    return m_mask ? m_mask->area : Bounds{};
}

Bounds Group::localBounds() const
{
    // A child faded to nothing still counts here, although `drawChildren` skips it.
    Bounds all;
    for (const auto& child : m_children)
        if (child->isVisible)
            all.include(child->toParent()(child->localBounds()));
    return all;
}

void Group::draw(DrawList& quads, const Transform& toPixels, float opacity)
{
    const bool drawsOver = drawnOver && !display().isDrawingOver();
    if (m_mask) {
        // The layer as a whole takes the opacity, so the children are drawn into it at 1; handing
        // it to them too would fade them twice.
        m_mask->show(quads, toPixels, opacity,
                     [this](DrawList& into, const Transform& toLayer) { drawChildren(into, toLayer, 1); });
    } else if ((fadesAsOne && opacity < 1) || drawsOver) {
        growingPicture(m_flattened).show(quads, toPixels, opacity, [&](DrawList& into, const Transform& toLayer) {
            drawChildren(into, toLayer, 1);
            if (!drawsOver)
                return;
            // An index rather than an iterator, because the quads added next may make the list
            // reallocate. All from here on are then blended to show only where the children have
            // drawn.
            const std::size_t first = into.size();
            const Display::DrawingOver once(display());
            drawnOver->drawOver(*this, into, toLayer);
            for (auto quad = into.begin() + static_cast<std::ptrdiff_t>(first); quad != into.end(); ++quad)
                quad->blend = BlendMode::SourceAtop;
        });
    } else {
        drawChildren(quads, toPixels, opacity);
    }
}

void Group::drawChildren(DrawList& quads, const Transform& toPixels, float opacity)
{
    // Opacities multiply down the tree: in a group at 0.5, a child with an alpha of 0.5 is drawn
    // at 0.25. An alpha of 3 counts as 1, so no child is more opaque than its group.
    for (const auto& child : m_children)
        if (child->isVisible && child->alpha > 0)
            child->draw(quads, toPixels * child->toParent(), opacity * std::min(child->alpha, 1.0F));
}

// White takes the place of whatever the children drew, keeping their outline and opacity. One picture a pose serves
// every colour.
bool Group::drawShape(DrawList& quads, const Transform& toPixels, float opacity)
{
    DrawnPicture& layer = growingPicture(m_shape);
    return layer.show(quads, toPixels, opacity, [&](DrawList& into, const Transform& toLayer) {
        drawChildren(into, toLayer, 1);
        // The box comes last and covers the whole layer, since it acts on what is already beneath
        // it.
        into.push_back({.placement = placeBox(toLayer, layer.area), .blend = BlendMode::SourceIn});
    });
}

DrawnPicture& Group::growingPicture(std::unique_ptr<DrawnPicture>& layer)
{
    if (!layer)
        layer = std::make_unique<DrawnPicture>(display().textures);
    // The area only ever widens. A figure that spans -10 to 20 in one pose and -20 to 10 in
    // another settles at -20 to 20.
    layer->area.include(localBounds());
    return *layer;
}

bool Group::hitTest(Vector2D point, std::vector<Handle<DisplayObject>>& hits)
{
    if (m_mask && !m_mask->area.contains(point))
        return false;
    bool isHit = false;
    // From front to back, and without stopping at the first hit, so that `hits` runs from the
    // frontmost object to the rearmost, with descendants before the group that holds them.
    for (auto each = m_children.rbegin(); each != m_children.rend(); ++each) {
        DisplayObject& child = **each;
        // Zero alpha rules a child out unless it is marked hit-testable, as `addHitArea` does. The
        // point is taken into the child's own space before it is asked.
        if (!child.isVisible || (child.alpha <= 0 && !child.isHitTestable) ||
            !child.hitTest(child.toParent().inverse()(point), hits))
            continue;
        isHit = true;
        // Only a child that has had a listener is listed, but any hit counts for the result, so a
        // listening ancestor is still reached.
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
    // `retireTree` may have run already, and a late child would miss it.
    if (isRetired())
        child->retireTree();
    // This refers to the object, not to its slot, so it outlives any regrowth of the list.
    return *m_children.emplace_back(std::move(child));
}

std::unique_ptr<DisplayObject> Group::release(DisplayObject& child)
{
    // `child` must be in this group: the search result is used without a test for the end.
    const auto slot = std::ranges::find(m_children, &child, &std::unique_ptr<DisplayObject>::get);
    // Ownership is taken out first, so that erasing the slot does not destroy the child.
    auto released = std::move(*slot);
    m_children.erase(slot);
    child.m_parent = nullptr;
    return released;
}

} // namespace vb
