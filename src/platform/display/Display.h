#pragma once

#include "platform/display/Fonts.h"
#include "platform/display/Group.h"
#include "platform/display/Textures.h"

#include <utility>

namespace vb {

/// The screen: the root of the display tree, and what its objects are made from.
class Display {
public:
    Display(Size size, const std::filesystem::path& resources, Log& log);

    const Size contentSize; ///< In pixels, fixed for the run.
    Textures textures;
    Fonts fonts;
    Group stage;

    Bounds contentBounds() const { return Bounds::from({}, contentSize); }
    Vector2D contentCenter() const { return contentBounds().centre(); }

    /// Replaces `quads` with the picture of the tree; `toPixels` fits the content into the window.
    void draw(DrawList& quads, const Transform& toPixels = {});

    /// The listening objects under a point of the screen, front to back.
    std::vector<Handle<DisplayObject>> hitTest(Vector2D point);

    /// Keeps a removed object's memory until `freeRemoved`, when none of its callbacks can still be running.
    void bury(std::unique_ptr<DisplayObject> removed) { m_removed.push_back(std::move(removed)); }
    void freeRemoved();

    /// For as long as it lives, groups are drawn without what their owners draw over them.
    class DrawingOver {
    public:
        explicit DrawingOver(Display& display) : m_display(display), m_was(std::exchange(display.m_isDrawingOver, true))
        {
        }
        ~DrawingOver() { m_display.m_isDrawingOver = m_was; }
        DrawingOver(const DrawingOver&) = delete;
        DrawingOver& operator=(const DrawingOver&) = delete;

    private:
        Display& m_display;
        bool m_was;
    };
    bool isDrawingOver() const { return m_isDrawingOver; }

private:
    std::vector<std::unique_ptr<DisplayObject>> m_removed;
    bool m_isDrawingOver = false;
};

} // namespace vb
