/*
 * Gives the book's pages their shared life: fade in on construction, buttons tied to the page, and
 * a fade out that ends in removal.
 */
#include "ecran/book/BookPage.h"

#include "utils/FigureAnchors.h"

namespace vb {
namespace {

constexpr double kFadeMs = 300;

} // namespace

BookPage::BookPage(Kit& kit, const ScalingInfo& scalingInfo)
    : Group(kit.platform.display), m_kit(kit), m_scalingInfo(scalingInfo)
{
    alpha = 0;
    m_fade = kit.platform.tweens.to(*this, {.time = kFadeMs, .alpha = 1});
}

void BookPage::destroy()
{
    // Buttons go first, so that a fading page cannot act; handles whose object is already gone are
    // skipped.
    for (const auto& button : m_buttons)
        if (button)
            m_kit.core.touchInteraction.removeButtonBehavior(*button);
    // Otherwise a page closed during its fade-in would have two tweens pulling at its alpha.
    m_fade.cancel();
    m_fade = m_kit.platform.tweens.to(*this, {.time = kFadeMs, .alpha = 0, .onComplete = [this] { removeSelf(); }});
}

void BookPage::makeButton(DisplayObject& object, TouchInteraction::Action action)
{
    m_kit.core.touchInteraction.addButtonBehavior(object, std::move(action));
    m_buttons.emplace_back(object);
}

std::string bookPicture(std::string_view name)
{
    return fmt::format("graphics/big_book/{}", name);
}

OpenBook readOpenBook(Textures& textures)
{
    const FigureAnchors book = readPictureAnchors(textures, bookPicture(kBookBackdrop));
    // The anchors are offsets from the backdrop's centre, which lies at y 784 / 2 - 2 = 390.
    const Vector2D centre = Vector2D{kBookDesign.width / 2, kBookDesign.height / 2} + kBookBackdropFromCentre;
    return {centre + book.point(anchor::fold), centre + book.point(anchor::pagesTopLeft),
            centre + book.point(anchor::pagesBottomRight)};
}

} // namespace vb
