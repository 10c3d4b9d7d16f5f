/*
 * Plays the reward back as a chain of steps, each starting the next: the experience counts up, the
 * creatures cheer, the synapses count up and fade, and the gears are stamped in their place.
 * `m_nextStep` holds the pending pause or fade, so that closing early can cancel it. `displayAll`
 * then jumps to the final state before the quit event goes out. Nothing is saved here; the popup
 * only shows the `Reward` it was given.
 */
#include "level/hud/EndGamePopup.h"

#include "interface/Kit.h"
#include "level/hud/RewardBlock.h"

#include <utility>

namespace vb {
namespace {

constexpr std::array<Placed, 2> kLaurels{{
    {"p1_ligneleft.png", {668, 450}},
    {"p1_lignedroite.png", {822, 450}},
}};
constexpr Placed kXpLabel{"p1_paperhaut_end.png", {300, 180}};
constexpr Vector2D kXpPlace{300, 180};
constexpr float kXpSize = 58;
constexpr float kXpTilt = -12;
constexpr std::array<float, kCreatures.size()> kBlockX{208, 350, 494};
constexpr float kBlockY = 270;

constexpr Vector2D kPrizePlace{745, 375};
// The synapse picture and the gears share one place, so the first must be gone before the second
// shows.
constexpr Placed kSynapse{"btnShop.png", kPrizePlace};
constexpr Vector2D kSynapseTextPlace{kPrizePlace.x, 500};
constexpr float kSynapseTextSize = 100;
constexpr TextColumn kGearText{{kPrizePlace.x - 110, 535}, 220};
constexpr float kGearTextSize = 30;

// From opening to the fade it takes 60 + 60 + 30 + 60 = 210 ticks: count, pause, count, pause.
constexpr int kXpCountTicks = 60;
constexpr int kSynapseCountTicks = 30;
constexpr int kTicksBetweenSteps = 60;
constexpr double kSynapseFadeMs = 500;
constexpr float kGearStartScale = 3;
constexpr float kGearSquash = 0.8F;
constexpr double kGearFallMs = 180;
constexpr double kGearReboundMs = 70;
constexpr double kGearTextFadeMs = 1200;

} // namespace

EndGamePopup::EndGamePopup(Kit& kit, const ScalingInfo& scaling_info, Reward reward)
    : Popup(kit, scaling_info, Hold::Touches), m_reward(std::move(reward)),
      m_xpCount(*this, kit.core.scheduler, [this](int xp) { m_xpText->setText(fmt::format("+{} XP", xp)); }),
      m_synapseCount(*this, kit.core.scheduler,
                     [this](int count) { m_synapseText->setText(fmt::format("+{}", count)); })
{
    addPanel("popupBG_endlevel.png");
    for (const Placed& picture : kLaurels)
        addPicture(picture);
    addBlocks();
    // Over the creatures, whose cheering jumps reach it: the count stays readable.
    addPicture(kXpLabel);
    m_xpText = &sheet().addText("", {kAcmeVB, kXpSize, kInk}, kXpPlace);
    m_xpText->rotation = kXpTilt;
    addScore();
    addCloseButton([this] { onBtnContinue(); });

    kit.audioManager.changePiste("music/win", 0);
    kit.core.run.androidKeyActive = false;
    kit.core.run.androidKeyActive.hold(*this);
    // Started last, since the counter writes to `m_xpText` and its end makes the blocks cheer:
    // both must exist by then.
    m_xpCount.add(m_reward.xp, kXpCountTicks, [this] { affVaskXP(); });
}

void EndGamePopup::addBlocks()
{
    // A lone creature goes in the middle column, at x 350. Otherwise the shares fill the columns
    // from the left, and `at` throws if there are more shares than columns.
    std::size_t column = m_reward.shares.size() == 1 ? 1 : 0;
    for (const Reward::Share& share : m_reward.shares) {
        m_blocks.push_back(&sheet().add<RewardBlock>(kit(), share));
        m_blocks.back()->setPosition({kBlockX.at(column++), kBlockY});
    }
}

void EndGamePopup::addScore()
{
    // Picture and count sit in one group, so a single tween fades both and one flag hides both.
    m_synapseGroup = &sheet().addGroup();
    addSharedImage(*m_synapseGroup, kSynapse);
    m_synapseText = &m_synapseGroup->addText("", {kAcmeVB, kSynapseTextSize, kInk}, kSynapseTextPlace);

    TextboxOptions verdict = lettering(kGearTextSize);
    verdict.lineHeight = kGearTextSize;
    m_gear = &addPicture({fmt::format("gear{}.png", m_reward.gears), kPrizePlace});
    m_gearText = &write(kit().core.i18n.getString(fmt::format("game_gear_{}", m_reward.gears)), kGearText, verdict);
    // Built now but hidden. The visibility of `m_gear` also tells `onBtnContinue` whether the
    // playback has got this far.
    m_gear->isVisible = m_gearText->isVisible = false;
}

void EndGamePopup::affVaskXP()
{
    celebrate();
    m_nextStep = kit().core.scheduler.callLater(*this, kTicksBetweenSteps, [this] { afftotalSynapse(); });
}

void EndGamePopup::afftotalSynapse()
{
    announceSynapses();
    // The purse event goes out before the count starts, so its listeners do not wait for the
    // animation.
    m_synapseCount.add(m_reward.synapses, kSynapseCountTicks, [this] {
        m_nextStep = kit().core.scheduler.callLater(*this, kTicksBetweenSteps, [this] { affGears(); });
    });
}

void EndGamePopup::affGears()
{
    m_nextStep = kit().platform.tweens.to(*m_synapseGroup,
                                          {.time = kSynapseFadeMs, .alpha = 0, .onComplete = [this] { stampGears(); }});
}

void EndGamePopup::stampGears()
{
    Tweens& tweens = kit().platform.tweens;
    // Visible from here on, so the close button no longer calls `displayAll`. The alpha of 0 set
    // next keeps both unseen until their tweens bring them in.
    revealGears();
    m_gear->alpha = m_gearText->alpha = 0;
    m_gear->setScale(kGearStartScale);
    // The gears fall from scale 3 to 0.8 in 180 ms and spring back to 1 by 250 ms. The text starts
    // to fade in only then and is full at 1450 ms.
    tweens.to(*m_gear, {.time = kGearFallMs, .xScale = kGearSquash, .yScale = kGearSquash, .alpha = 1});
    tweens.to(*m_gear, {.time = kGearReboundMs, .delay = kGearFallMs, .xScale = 1, .yScale = 1});
    tweens.to(*m_gearText, {.time = kGearTextFadeMs, .delay = kGearFallMs + kGearReboundMs, .alpha = 1});
}

void EndGamePopup::displayAll()
{
    // Without this, a step already scheduled would still run on top of the final state.
    m_nextStep.cancel();
    m_xpCount.set(m_reward.xp);
    m_synapseCount.set(m_reward.synapses);
    celebrate();
    announceSynapses();
    revealGears();
}

void EndGamePopup::onBtnContinue()
{
    if (!m_gear->isVisible)
        displayAll();
    kit().core.events.onQuitEvent.trigger();
}

void EndGamePopup::celebrate()
{
    for (RewardBlock* block : m_blocks)
        block->celebrate();
}

void EndGamePopup::announceSynapses()
{
    // `exchange` returns the old flag while setting it, so the event goes out once, whether the
    // playback or an early close gets here first.
    if (!std::exchange(m_gaveSynapses, true))
        kit().purse.synapseUpdate.trigger(m_reward.synapses);
}

void EndGamePopup::revealGears()
{
    m_synapseGroup->isVisible = false;
    m_gear->isVisible = m_gearText->isVisible = true;
    kit().audioManager.playSFX("sfx/gain_gear");
}

} // namespace vb
