#pragma once

#include "interface/modal/TutoPopup.h"
#include "level/hud/PausePopup.h"
#include "level/hud/Reward.h"

namespace vb {

class HeaderBar;

/// The colour of the synapse counter, which a level chooses to suit its sky.
enum class CounterColor { Grey, Black, Yellow };

/// What every mode shows over its field: the header bar and the popups of play. Pursuit needs no more than this.
/// It scales itself, so it goes into an unscaled layer.
class Hud : public Group {
public:
    Hud(Kit& kit, TutoMode mode, CounterColor counterColor);

    /// These pause play until they are closed.
    void showTutorial(int page);
    void showVRB(const std::string& key);
    void showSpecific(const std::string& text, std::string_view picture);

    void showDefeat(const Defeat& defeat);
    void showEndGame(const Reward& reward);

    const HeaderBar& headerBar() const { return m_headerBar; }
    HeaderBar& headerBar() { return m_headerBar; }

protected:
    Kit& kit() const { return m_kit; }
    const ScalingInfo& scaling_info() const { return m_scaling_info; }

private:
    HeaderBar& addHeaderBar();

    Kit& m_kit;
    TutoMode m_mode;
    ScalingInfo m_scaling_info;
    HeaderBar& m_headerBar;
};

} // namespace vb
