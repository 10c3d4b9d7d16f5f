#include "ecran/book/Histoire.h"

#include "ecran/book/JournalPage.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

constexpr float kHighestY = -30;
constexpr Vector2D kPagePlace{155, 200};
constexpr float kLeftArrowX = 100;
constexpr float kRightArrowX = 800;
constexpr Vector2D kCounterEnd{826, 664};
constexpr float kCounterSize = 41;

} // namespace

Histoire::Histoire(Kit& kit, const ScalingInfo& scalingInfo)
    : BookPage(kit, scalingInfo), m_pageGroup(addGroup(kPagePlace + scalingInfo.halfGap())),
      m_flecheLeft(addArrow("left.png", kLeftArrowX, -1)), m_flecheRight(addArrow("right.png", kRightArrowX, +1)),
      m_pageNumberText(addText("", {kJimNightshade, kCounterSize, kBookInk}, kCounterEnd + scalingInfo.halfGap(),
                               ReferencePoint::CenterRight))
{
    y = std::max(scalingInfo.scaledHeight - kLayoutHeight, kHighestY);
    turnTo(1);
}

Image& Histoire::addArrow(std::string_view picture, float atX, int step)
{
    Image& arrow =
        addPictureAt(journalPicture(picture), {atX + m_scalingInfo.gapX / 2, m_scalingInfo.scaledHeight / 2});
    makeButton(arrow, [this, step] { turnTo(m_currentPage + step); });
    return arrow;
}

void Histoire::turnTo(int page)
{
    m_currentPage = page;
    m_pageGroup.removeChildren();
    m_pageGroup.add<JournalPage>(m_kit.core, m_scalingInfo, page);
    m_flecheLeft.isVisible = page > 1;
    m_flecheRight.isVisible = page < JournalPage::kCount;
    m_pageNumberText.setText(fmt::format("{} / {}", page, JournalPage::kCount));
}

} // namespace vb
