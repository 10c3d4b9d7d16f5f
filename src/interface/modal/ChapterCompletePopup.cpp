#include "interface/modal/ChapterCompletePopup.h"

#include "interface/Kit.h"
#include "utils/FigureAnchors.h"

namespace vb {
namespace {

constexpr Vector2D kLandBehind{260, 410};
constexpr Vector2D kLandAhead{760, 410};

} // namespace

ChapterCompletePopup::ChapterCompletePopup(Kit& kit, const ScalingInfo& scaling_info, int chapter)
    : Popup(kit, scaling_info, Hold::BackKey)
{
    const bool isLast = chapter == GameMap::kChapterCount;
    // The words go on the caption that the journey or the finale carries.
    const Image& caption = isLast ? addPanel("specific/popupBG_chapterEnd_5_alt.png") : addJourney(chapter);
    if (!isLast)
        kit.services.gameCenter.unlockAchievement(fmt::format("complete_chapter{}", chapter));
    write(kit.core.i18n.getString(fmt::format("chapter_{}_complete", chapter)), columnOn(caption), prose());
    addCloseButton();
}

const Image& ChapterCompletePopup::addJourney(int chapter)
{
    addPanel();
    Group& lands = sheet().addGroup();
    const std::string mask = pathOf("specific/mask.png");
    lands.setMask(mask, placeInPlace(kit().platform.display.textures, mask));
    addPicture(lands, {fmt::format("specific/chap{}.jpg", chapter), kLandBehind});
    addPicture(lands, {fmt::format("specific/chap{}.jpg", chapter + 1), kLandAhead});
    return addPictureInPlace("specific/VB.png");
}

} // namespace vb
