#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DrawnPicture.h"
#include "platform/display/Style.h"

#include <span>
#include <string>

namespace vb {

class Group;
class Image;
class Rectangle;
class Text;
struct TextStyle;

/// What a group's owner draws over the group's picture. It shows only where the group itself is drawn, so the group
/// stays solid and nothing spills past its edge.
class DrawnOver {
public:
    virtual ~DrawnOver() = default;
    /// `toPicture` takes the group's own space to the pixels of its picture. What it draws there draws nothing over
    /// itself in turn: two groups that draw each other over themselves would otherwise do so without end.
    virtual void drawOver(Group& group, DrawList& quads, const Transform& toPicture) = 0;
};

/// Owns display objects and draws them in order, the first at the back. Widgets derive from it.
class Group : public DisplayObject {
public:
    explicit Group(Display& display);
    ~Group() override;

    /// Makes a child in front of the others. It is handed the Display first if its constructor takes that.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        if constexpr (std::is_constructible_v<T, Display&, Args...>)
            return static_cast<T&>(adopt(std::make_unique<T>(display(), std::forward<Args>(args)...)));
        else
            return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Group& addGroup(Vector2D at = {});

    /// A picture by its path below the resources, centred on `at`: at its own size, or stretched to `size`.
    Image& addImage(const std::string& path);
    Image& addImage(const std::string& path, Size size, Vector2D at = {});

    /// At the size that the picture's file gives, times `scale`, so that a layout need not repeat a drawing's size.
    Image& addPictureAt(const std::string& path, Vector2D at, float scale = 1);

    /// Its position is its centre.
    Rectangle& addRectangle(const Bounds& area, Color color, float opacity = 1);

    /// A rectangle that cannot be seen but takes touches.
    Rectangle& addHitArea(const Bounds& area);

    Text& addText(std::string text, const TextStyle& style, Vector2D at = {},
                  ReferencePoint point = ReferencePoint::Center);

    /// Takes an object from whichever group has it, keeping its coordinates: to the front, or to a place in the order.
    void insert(DisplayObject& object);
    void insert(std::size_t index, DisplayObject& object);

    void removeChildren();
    std::span<const std::unique_ptr<DisplayObject>> children() const { return m_children; }

    /// Puts what is lower on the screen in front; equals keep their order.
    void sortByY();

    /// Shows the children, and lets touches reach them, only where the picture is opaque. It is centred on `at`, at
    /// the size its drawing gives.
    void setMask(const std::string& path, Vector2D at = {});
    /// Where the mask lies; nothing without one.
    Bounds maskArea() const;

    /// What the visible children cover, mask or no mask.
    Bounds localBounds() const override;

    /// Faded, it is drawn as one picture and then faded, so that its parts do not show through one another.
    bool fadesAsOne = false;

    /// With it, the group is drawn as one picture and this over it.
    std::unique_ptr<DrawnOver> drawnOver;

    /// Its picture as it is, for one who draws it elsewhere, over another group.
    void drawInto(DrawList& quads, const Transform& toPixels, float opacity) { draw(quads, toPixels, opacity); }
    /// Its shape in white, which a quad's tint colours. Returns whether it drew, as the last of `quads`.
    bool drawShape(DrawList& quads, const Transform& toPixels, float opacity);

protected:
    friend class Display;

    void draw(std::vector<Quad>& quads, const Transform& toPixels, float opacity) override;
    bool hitTest(Vector2D point, std::vector<Handle<DisplayObject>>& hits) override;
    void retireTree() override;

private:
    friend class DisplayObject;

    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);

    void drawChildren(std::vector<Quad>& quads, const Transform& toPixels, float opacity);
    /// A layer that grows to take in every pose, so that a moving figure does not need a new picture each frame.
    DrawnPicture& growingPicture(std::unique_ptr<DrawnPicture>& layer);

    std::vector<std::unique_ptr<DisplayObject>> m_children;
    std::unique_ptr<DrawnPicture> m_mask; ///< Cut to the alpha of its picture.
    std::unique_ptr<DrawnPicture> m_flattened;
    std::unique_ptr<DrawnPicture> m_shape;
};

} // namespace vb
