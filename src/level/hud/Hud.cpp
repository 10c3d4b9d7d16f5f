/*
 * Builds the header bar and opens the popups of play on demand, as children of one scaled group.
 * The scale is worked out once from the recommended size, and the bar and every popup receive the
 * same `m_scaling_info`. Help and pause are opened by the bar through callbacks, the other popups
 * by calls to the `show` methods.
 */
#include "level/hud/Hud.h"

#include "interface/HeaderBar.h"
#include "interface/Kit.h"
#include "interface/modal/SpecificPopup.h"
#include "interface/modal/VRBPopup.h"
#include "level/hud/EndGamePopup.h"

namespace vb {
namespace {

constexpr Color kYellowCounter{241, 194, 7};

} // namespace

// `addHeaderBar` runs in the initialiser list and reads `m_kit` and `m_scaling_info`, so
// `m_headerBar` must stay declared after them.
Hud::Hud(Kit& kit, TutoMode mode, CounterColor counterColor)
    : Group(kit.platform.display), m_kit(kit), m_mode(mode),
      m_scaling_info(kit.core.fit({VBConfig::recWidth, VBConfig::recHeight})), m_headerBar(addHeaderBar())
{
    setScale(m_scaling_info.scaling);
    m_headerBar.attachHelp([this] { add<TutoPopup>(m_kit, m_scaling_info, m_mode); });
    // Grey leaves the bar's own colour untouched.
    if (counterColor != CounterColor::Grey)
        m_headerBar.synapseFieldColor(counterColor == CounterColor::Black ? HeaderBar::kDarkCounter : kYellowCounter);
}

HeaderBar& Hud::addHeaderBar()
{
    const auto opener = [this](PausePopup::Form form) {
        // The inner lambda copies `this` and `form`, so it stays valid after `addHeaderBar`
        // returns and `opener` is gone.
        return [this, form] { add<PausePopup>(m_kit, m_scaling_info, form); };
    };
    HeaderBar::PauseActions actions{.openMenu = opener(PausePopup::Form::Menu)};
    // Without the configured pause button the action stays unset, and only the menu form can be
    // opened from the bar.
    if (VBConfig::pauseButton)
        actions.openSimplePause = opener(PausePopup::Form::Simple);
    return add<HeaderBar>(m_kit, m_scaling_info, actions);
}

void Hud::showTutorial(int page)
{
    add<TutoPopup>(m_kit, m_scaling_info, m_mode, page, TutoPopup::Navigation::None);
}

void Hud::showVRB(const std::string& key)
{
    add<VRBPopup>(m_kit, m_scaling_info, key);
}

void Hud::showSpecific(const std::string& text, std::string_view picture)
{
    add<SpecificPopup>(m_kit, m_scaling_info, text, picture);
}

void Hud::showDefeat(const Defeat& defeat)
{
    add<PausePopup>(m_kit, m_scaling_info, defeat);
}

void Hud::showEndGame(const Reward& reward)
{
    add<EndGamePopup>(m_kit, m_scaling_info, reward);
}

} // namespace vb
