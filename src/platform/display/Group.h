#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Style.h"

#include <functional>
#include <span>
#include <string>

namespace vb {

class Group;
class Image;
class Rectangle;
class Text;
struct TextStyle;

/// Something that a group stands before and must not lose from view: the group draws it over itself, only where it
/// covers it.
struct Covered {
    enum class Look : std::uint8_t {
        AsItIs,
        Shape,   ///< Its shape in one colour.
        Outline, ///< The outline of its shape in one colour on the dark keyline of the figures, and faintly its inside.
    };
    Handle<Group> object;
    Look look = Look::AsItIs;
    Color colour;
    float opacity = 1;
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

    /// Drawn over the group wherever the group covers them, and nowhere else, so that the group itself stays solid.
    /// Each is drawn without what it covers in turn, so the drawing ends whoever stands before whom.
    std::vector<Covered> covered;
    /// In the group's own space, where no shape or outline of what it covers is drawn: a face that must stay readable.
    Bounds keptClear;

protected:
    friend class Display;

    void draw(std::vector<Quad>& quads, const Transform& toPixels, float opacity) override;
    bool hitTest(Vector2D point, std::vector<Handle<DisplayObject>>& hits) override;
    void retireTree() override;

private:
    friend class DisplayObject;
    struct Layer;

    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    using DrawInto = std::function<void(std::vector<Quad>& quads, const Transform& toLayer)>;

    void drawChildren(std::vector<Quad>& quads, const Transform& toPixels, float opacity);
    /// Returns whether it drew, as the last of `quads`.
    bool drawAsLayer(std::vector<Quad>& quads, const Transform& toPixels, float opacity, Layer& layer,
                     const DrawInto& content);
    /// Its shape in white, which a quad's tint colours.
    bool drawShape(std::vector<Quad>& quads, const Transform& toPixels, float opacity);
    void drawOutline(std::vector<Quad>& quads, const Transform& toPixels, float opacity, Color color);
    void drawSign(std::vector<Quad>& quads, const Transform& toPixels, const Covered& sign);
    void drawCovered(std::vector<Quad>& quads, const Transform& toLayer);
    /// A layer that grows to take in every pose, so that a moving figure does not need a new picture each frame.
    Layer& growingLayer(std::unique_ptr<Layer>& layer);

    std::vector<std::unique_ptr<DisplayObject>> m_children;
    std::unique_ptr<Layer> m_mask; ///< Cut to the alpha of its picture.
    std::unique_ptr<Layer> m_flattened;
    std::unique_ptr<Layer> m_shape;
    std::unique_ptr<Layer> m_outline;
    std::unique_ptr<Layer> m_signs; ///< What it covers, cut away from where it is kept clear.
};

} // namespace vb
