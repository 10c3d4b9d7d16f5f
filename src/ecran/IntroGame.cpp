/*
 * Shows the home screen, whose logo leads to the map and whose corner buttons lead to the credits
 * and the social page. The first one of a run also starts a version check, which may bring up an
 * alert that fades away by itself. Work that must stop at the exit is bound to `m_untilExit`, not
 * to the scene.
 */
#include "ecran/IntroGame.h"

#include "ecran/VersionCheck.h"
#include "interface/modal/YesNoPopup.h"
#include "utils/CenteredTextbox.h"

namespace vb {
namespace {

constexpr Vector2D kLogoFromCentre{0, -50};
constexpr Vector2D kCorporateFromCentre{0, 300};
constexpr Vector2D kSocialPlace{59, 49};
// Counted back from the right edge of the design, by a width enlarged like the button itself.
constexpr Vector2D kCreditsPlace{VBConfig::recWidth - 144 * VBConfig::menuScaleUp, 49};

constexpr Vector2D kAlertBoxPlace{513, 580};
constexpr float kAlertBoxAlpha = 0.9F;
// The left edge of the text: 213 + 600 / 2 = 513 puts its middle on that of the box.
constexpr Vector2D kAlertTextPlace{213, 580};
constexpr float kAlertTextWidth = 600;
constexpr TextboxOptions kAlertStyle{.fontStyle = kAcmeVB, .fontSize = 30};
constexpr int kAlertTicks = 5 * Scheduler::frame_per_tick;
constexpr double kAlertFadeMs = 3000;

} // namespace

IntroGame::IntroGame(Kit& kit) : MenuScene(kit, kMenuDesign)
{
    // Sets the flag as it reads it, so later home screens skip the check even if the first has had
    // no answer.
    if (!std::exchange(kit.core.run.versionChecked, true))
        checkVersion(kit, m_untilExit, [this] { spawn_alert("new_version"); });

    addPictures();
    // Left out at compile time in builds where `internat` is set.
    if constexpr (!VBConfig::internat)
        addCornerButton("btn_like.png", kSocialPlace + Vector2D{0, m_scalingInfo.gapY}, [this] { gotoFacebook(); });
    addCornerButton("btn_credits.png", kCreditsPlace + m_scalingInfo.gap(), [this] { load(SceneId::Credits); });
    // Half the gap keeps the alert's fixed design positions centred on a screen of another shape.
    m_alertGroup = m_group.addGroup(m_scalingInfo.halfGap());
    kit.audioManager.addAudioButton(m_group, m_scalingInfo);
    kit.core.events.onAndroidBack.bind(m_untilExit, [this] { onAndroidBack(); });
}

void IntroGame::enter()
{
    m_kit.core.run.androidKeyActive = true;
    m_kit.audioManager.changePiste("music/splashscreen");
    m_kit.services.gameCenter.startInit();
}

void IntroGame::exit()
{
    // Ends the back key binding and the wait for the version check, though the scene itself lives
    // on for a while.
    m_untilExit.retire();
}

void IntroGame::addPictures()
{
    m_group.addPictureAt("graphics/accueil/background.jpg", centre());
    // The picture may be null, and the button goes with it, as it has nothing to be attached to.
    if (Image* logo = m_kit.core.newLImageRect(m_group, "graphics/accueil/logo")) {
        logo->setPosition(centre() + kLogoFromCentre);
        m_kit.core.touchInteraction.addButtonBehavior(*logo, [this] { load(SceneId::LevelSelect); });
    }
    if (Image* corporate = m_kit.core.newLImageRect(m_group, "graphics/accueil/corporate"))
        corporate->setPosition(centre() + kCorporateFromCentre);
}

void IntroGame::addCornerButton(const std::string& picture, Vector2D at, TouchInteraction::Action action)
{
    m_kit.core.touchInteraction.addButtonBehavior(
        m_group.addPictureAt("graphics/accueil/" + picture, at, VBConfig::menuScaleUp), std::move(action));
}

void IntroGame::gotoFacebook()
{
    // An empty setting makes the button do nothing.
    if (const std::string& page = m_kit.services.settings.socialPage; !page.empty())
        m_kit.platform.backend.openUrl(page);
}

void IntroGame::onAndroidBack()
{
    m_kit.platform.log.print("ANDROID BACK");
    // Turned off while the question is open, so that a second press does not stack another popup.
    // The answer no turns it on again; yes leaves the game.
    m_kit.core.run.androidKeyActive = false;
    auto& question = m_group.add<YesNoPopup>(m_kit, m_scalingInfo, m_kit.core.i18n.getString("want_to_quit"));
    question.attachYes([this] { m_kit.platform.backend.requestExit(); });
    question.attachNo([this] { m_kit.core.run.androidKeyActive = true; });
}

void IntroGame::spawn_alert(std::string_view textId)
{
    // The box has its own alpha, and the later fade acts on the group, so box and text vanish
    // together.
    m_alertGroup->addPictureAt("graphics/accueil/p1_shadow_box.png", kAlertBoxPlace).alpha = kAlertBoxAlpha;
    m_alertGroup->add<CenteredTextbox>(m_kit.core.i18n.getString(textId), kAlertTextPlace, kAlertTextWidth,
                                       kAlertStyle);
    // No loading scene has started the clock before the first home screen of a run.
    m_kit.core.scheduler.restart();
    m_kit.core.scheduler.callLater(*this, kAlertTicks, [this] { start_fade(); });
}

void IntroGame::start_fade()
{
    // The group is removed when the fade completes; removed sooner, it would vanish at once.
    m_kit.platform.tweens.to(*m_alertGroup,
                             {.time = kAlertFadeMs, .alpha = 0, .onComplete = [this] { m_alertGroup->removeSelf(); }});
}

} // namespace vb
