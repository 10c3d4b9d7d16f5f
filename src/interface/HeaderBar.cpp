/*
 * Builds the top bar and ties it to the purse, the sound button and the way out. Both public
 * constructors end in the private one and differ in the left button's picture and in what the left
 * buttons do. The counter reads the balance once, at the start, and from then on adds up the
 * changes that the purse reports.
 */
#include "interface/HeaderBar.h"

#include "interface/Kit.h"
#include "interface/Pictures.h"
#include "utils/FadeInTheWay.h"
#include "utils/GameFonts.h"

namespace vb {
namespace {

/// A picture of the bar, which shows it larger than its drawing.
struct Spot {
    std::string_view name;
    Vector2D at;
};

constexpr float kUp = VBConfig::menuScaleUp;
constexpr Vector2D kBackPlace{59, 48};
constexpr Spot kPause{"p1_btn_pause.png", {160, 48}};
constexpr Spot kHelp{"p1_btn_help.png", {VBConfig::recWidth - 144 * kUp, 49}};
constexpr Spot kSynapseIcon{"p1_icon_neurones.png", {170, 55}};
constexpr Vector2D kCounterPlace{211, 12};
constexpr Color kDarkRim{51, 33, 46};
constexpr Color kLightRim{255, 250, 235};
constexpr TextStyle kCounterStyle{kAcmeVB,         49 * kUp,     {203, 203, 203}, Size{300, 58} * kUp,
                                  TextAlign::Left, {3, kDarkRim}};
constexpr float kRoomForPause = 75;
constexpr int kCountTicks = 30;
constexpr FadeInTheWay kPurseFade{.faintest = 0.3F, .stepPerFrame = 0.14F};

Image& addBarPicture(Group& bar, const Spot& picture, Vector2D shift = {})
{
    return bar.addPictureAt(fmt::format("graphics/header_stuff/{}", picture.name), picture.at + shift, kUp);
}

/// "1 000 000"
std::string grouped(int number)
{
    std::string digits = std::to_string(number);
    // Works from the right, so that an inserted space does not shift the places still to come:
    // 1234567 gets spaces at 4 and then at 1. `ssize` is signed, so up to three digits give 0 or
    // less and no space.
    for (auto end = std::ssize(digits) - 3; end > 0; end -= 3)
        digits.insert(static_cast<std::size_t>(end), " ");
    return digits;
}

} // namespace

HeaderBar::HeaderBar(Kit& kit, const ScalingInfo& scaling_info, SceneId returnTo)
    : HeaderBar(kit, scaling_info, "p1_btn_back.png",
                {[&kit, returnTo] { kit.transition.toScreen(SceneId::Loading, {.ecran = returnTo}); }})
{
}

HeaderBar::HeaderBar(Kit& kit, const ScalingInfo& scaling_info, const PauseActions& actions)
    : HeaderBar(kit, scaling_info, "p1_btn_menu.png", actions)
{
}

HeaderBar::HeaderBar(Kit& kit, const ScalingInfo& scaling_info, std::string_view backPicture,
                     const PauseActions& actions)
    : Group(kit.platform.display), m_kit(kit),
      m_back(addBarPicture(*this, {backPicture, kBackPlace}, {0, scaling_info.gapY})),
      m_help(addBarPicture(*this, kHelp, scaling_info.gap())),
      m_counter(addText("0", kCounterStyle, kCounterPlace, ReferencePoint::TopLeft)),
      m_icon(addBarPicture(*this, kSynapseIcon)),
      m_count(*this, kit.core.scheduler, [this](int shown) { m_counter.setText(grouped(shown)); })
{
    TouchInteraction& buttons = kit.core.touchInteraction;
    if (actions.openSimplePause) {
        buttons.addButtonBehavior(addBarPicture(*this, kPause, {0, scaling_info.gapY}),
                                  lockingBackKey(actions.openSimplePause));
        m_icon.x += kRoomForPause;
        m_counter.x += kRoomForPause;
    }
    kit.audioManager.addAudioButton(*this, scaling_info);

    // `openMenu` must be set: unlike `openSimplePause` it is wrapped without a check, and calling
    // an empty function throws.
    buttons.addButtonBehavior(m_back, lockingBackKey(actions.openMenu));
    kit.core.events.onAndroidBack.bind(*this, lockingBackKey(actions.openMenu));
    kit.purse.synapseUpdate.bind(*this, [this](int cost) { synapseUpdate(cost); });
    // `set` rather than `add`, so the bar opens on the balance instead of rolling up to it from 0.
    m_count.set(kit.purse.balance());
}

void HeaderBar::attachHelp(Action action)
{
    m_kit.core.touchInteraction.addButtonBehavior(m_help, std::move(action));
}

Bounds HeaderBar::purseBounds() const
{
    Bounds purse = m_icon.contentBounds();
    purse.include(m_counter.contentBounds());
    return purse;
}

void HeaderBar::fadePurseOverPlay(bool playIsBehind)
{
    // The icon's alpha carries the state of the fade and the counter copies it, so the two stay
    // equal.
    m_icon.alpha = m_counter.alpha = kPurseFade.next(m_icon.alpha, playIsBehind);
}

void HeaderBar::synapseFieldColor(Color color)
{
    m_counter.setColor(color);
    m_counter.setRimColor(color == kDarkCounter ? kLightRim : kDarkRim);
}

// Clears `androidKeyActive` before the action runs, whether a button or the key set it off. This
// class does not raise the flag again.
HeaderBar::Action HeaderBar::lockingBackKey(Action action)
{
    return [&run = m_kit.core.run, action = std::move(action)] {
        run.androidKeyActive = false;
        action();
    };
}

void HeaderBar::synapseUpdate(int cost)
{
    // `cost` is a signed change: above 0 the counter rises. If an earlier change is still rolling,
    // the counter jumps to that one's target and rolls on from there.
    m_count.add(cost, kCountTicks);
    if (cost != 0)
        m_kit.audioManager.playSFX(cost > 0 ? "sfx/neurones_gain" : "sfx/neurones_lose");
}

} // namespace vb
