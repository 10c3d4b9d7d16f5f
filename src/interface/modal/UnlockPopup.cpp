/*
 * Dresses a panel with two scraps of paper and a tilted label, and swaps the music around it: the
 * constructor starts the fanfare, and the closing hook returns to the track that the caller named.
 */
#include "interface/modal/UnlockPopup.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr Placed kTopScrap{"p1_paperhaut.png", {170, 215}};
constexpr Placed kBottomScrap{"p1_paperbas.png", {170, 610}};
constexpr TextStyle kLabelStyle{kAcmeVB, 25, {103, 77, 41}, {120, 0}, TextAlign::Center};
constexpr float kLabelTilt = -30;

} // namespace

UnlockPopup::UnlockPopup(Kit& kit, const ScalingInfo& scaling_info, std::string_view labelId, std::string oldMusic)
    : Popup(kit, scaling_info, Hold::Touches), m_oldMusic(std::move(oldMusic))
{
    addPanel();
    addPicture(kTopScrap);
    addPicture(kBottomScrap);
    // The label takes its place from the top scrap, so the two move together.
    sheet().addText(kit.core.i18n.getString(labelId), kLabelStyle, kTopScrap.at).rotation = kLabelTilt;
    addCloseButton();
    kit.audioManager.changePiste(kFanfare, 0);
}

void UnlockPopup::onClosed()
{
    kit().audioManager.changePiste(m_oldMusic);
}

} // namespace vb
