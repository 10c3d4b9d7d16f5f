/*
 * Shows the journal one page at a time, with arrows and a page counter placed against the corners
 * of the drawn book. Both arrows lead to turnTo, which rebuilds the page and updates the arrows
 * and the counter.
 */
#include "ecran/book/Histoire.h"

#include "ecran/book/JournalPage.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr float kHighestY = -30;
// Everything stands against the corners of the pages that the backdrop draws: the journal's own units (in which its
// pictures are drawn), the arrows and the page counter.
constexpr Vector2D kPageFromTopLeft{110, 90};
constexpr float kLeftArrowInside = 55;
constexpr float kRightArrowInside = 80;
constexpr Vector2D kCounterEndFromBottomRight{-54, -82};
constexpr float kCounterSize = 41;

} // namespace

Histoire::Histoire(Kit& kit, const ScalingInfo& scalingInfo)
    : Histoire(kit, scalingInfo, readOpenBook(kit.platform.display.textures))
{
}

// m_pageGroup is built from m_pagePlace, which must therefore be declared before it.
Histoire::Histoire(Kit& kit, const ScalingInfo& scalingInfo, const OpenBook& book)
    : BookPage(kit, scalingInfo), m_pagePlace(book.pagesTopLeft + kPageFromTopLeft), m_fold(book.fold.x),
      m_pageGroup(addGroup(m_pagePlace + scalingInfo.halfGap())),
      m_flecheLeft(addArrow("left.png", book.pagesTopLeft.x + kLeftArrowInside, -1)),
      m_flecheRight(addArrow("right.png", book.pagesBottomRight.x - kRightArrowInside, +1)),
      m_pageNumberText(addText("", {kJimNightshade, kCounterSize, kBookInk},
                               book.pagesBottomRight + kCounterEndFromBottomRight + scalingInfo.halfGap(),
                               ReferencePoint::CenterRight))
{
    // Follows the bottom of the screen, but rises no more than 30: a height of 770 gives -14, and
    // 700 gives -30 instead of -84.
    y = std::max(scalingInfo.scaledHeight - kLayoutHeight, kHighestY);
    turnTo(1);
}

Image& Histoire::addArrow(std::string_view picture, float atX, int step)
{
    Image& arrow =
        addPictureAt(journalPicture(picture), {atX + m_scalingInfo.gapX / 2, m_scalingInfo.scaledHeight / 2});
    // The target is worked out at the press, from the page then open.
    makeButton(arrow, [this, step] { turnTo(m_currentPage + step); });
    return arrow;
}

// Expects a page from 1 to kCount; the arrow that would lead past either end is hidden.
void Histoire::turnTo(int page)
{
    m_currentPage = page;
    m_pageGroup.removeChildren();
    // The fold is handed over in the page group's own coordinates: a fold at 480 with the page at
    // 180 becomes 300.
    m_pageGroup.add<JournalPage>(m_kit.core, m_scalingInfo, page, m_fold - m_pagePlace.x);
    m_flecheLeft.isVisible = page > 1;
    m_flecheRight.isVisible = page < JournalPage::kCount;
    m_pageNumberText.setText(fmt::format("{} / {}", page, JournalPage::kCount));
}

} // namespace vb
