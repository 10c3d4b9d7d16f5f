#pragma once

#include "interface/Kit.h"

namespace vb {

constexpr Color kBookInk{74, 50, 28};

/// The big book is laid out for the menus' width and the height of the book with a strip of desk under it. Every
/// screen is wider than this for its height, so the whole book always shows.
constexpr Size kBookDesign{VBConfig::recWidth, 784};

/// Something written in the big book: it fades in when it is made, and out when it is replaced.
class BookPage : public Group {
public:
    /// Fades out, deaf to touches, and then removes itself.
    void destroy();

protected:
    /// The sheets and the journal stand on the bottom of the screen.
    static constexpr float kLayoutHeight = kBookDesign.height;

    BookPage(Kit& kit, const ScalingInfo& scalingInfo);

    /// The behaviour ends when the page starts to fade out.
    void makeButton(DisplayObject& object, TouchInteraction::Action action);

    std::string textOf(std::string_view id) const { return m_kit.core.i18n.getString(id); }

    Kit& m_kit;
    const ScalingInfo m_scalingInfo;

private:
    std::vector<Handle<DisplayObject>> m_buttons;
    Ticket m_fade;
};

/// The path of one of the book's pictures.
std::string bookPicture(std::string_view name);

/// The desk with the book open on it, which stands a little above the screen's centre.
inline constexpr std::string_view kBookBackdrop = "bg-big-book.jpg";
inline constexpr Vector2D kBookBackdropFromCentre{0, -2};

/// The open book as the backdrop draws it, in the units of the book's layout.
struct OpenBook {
    Vector2D fold; ///< The top of the gutter.
    Vector2D pagesTopLeft;
    Vector2D pagesBottomRight;
};
OpenBook readOpenBook(Textures& textures);

} // namespace vb
