/*
 * Builds the popup for a finished chapter: a single finale panel for the last, a masked view of
 * two lands for the others. Either way one picture carries the caption, and its anchors give the
 * column for the words.
 */
#include "interface/modal/ChapterCompletePopup.h"

#include "interface/Kit.h"
#include "utils/FigureAnchors.h"

namespace vb {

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
    Textures& textures = kit().platform.display.textures;
    const std::string mask = pathOf("specific/mask.png");
    const Vector2D maskPlace = placeInPlace(textures, mask);
    lands.setMask(mask, maskPlace);
    // The two lands meet in the middle of the window.
    const Vector2D meeting = maskPlace + readPictureAnchors(textures, mask).point(anchor::window);
    for (const int side : {0, 1}) {
        // Chapter 2 shows chap2.jpg and chap3.jpg, so the chapter after must have a picture too.
        Image& land = addPicture(lands, {fmt::format("specific/chap{}.jpg", chapter + side), meeting});
        // Each land moves outwards by half its own width, so that their inner edges touch: one 400
        // wide moves by 200.
        land.x += (side == 0 ? -0.5F : 0.5F) * land.width();
    }
    return addPictureInPlace("specific/VB.png");
}

} // namespace vb
