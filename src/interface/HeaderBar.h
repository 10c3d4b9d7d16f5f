#pragma once

#include "interface/CountUp.h"
#include "interface/Transition.h"
#include "platform/display/Style.h"

namespace vb {

struct Kit;
struct ScalingInfo;

/// The strip along the top of the map, the book and play: the way out, the synapse counter, help and sound.
/// The back key does what its left button does.
class HeaderBar : public Group {
public:
    using Action = std::function<void()>;

    /// What the buttons on the left open during play.
    struct PauseActions {
        Action openMenu;
        Action openSimplePause; ///< Without it there is no separate pause button.
    };

    /// The counter's colour on a light background.
    static constexpr Color kDarkCounter{36, 36, 36};

    /// With a back button, which leaves through the loading scene.
    HeaderBar(Kit& kit, const ScalingInfo& scaling_info, SceneId returnTo);
    /// With a menu button.
    HeaderBar(Kit& kit, const ScalingInfo& scaling_info, const PauseActions& actions);

    void attachHelp(Action action);
    void synapseFieldColor(Color color);

    const DisplayObject& backButton() const { return m_back; }
    const DisplayObject& helpButton() const { return m_help; }
    const Text& counter() const { return m_counter; }

    /// The synapse icon and counter, on the screen.
    Bounds purseBounds() const;
    /// Called once a frame: while something of play passes behind the icon and the counter, they fade to let it show.
    void fadePurseOverPlay(bool playIsBehind);

private:
    HeaderBar(Kit& kit, const ScalingInfo& scaling_info, std::string_view backPicture, const PauseActions& actions);

    Action lockingBackKey(Action action);
    void synapseUpdate(int cost);

    Kit& m_kit;
    DisplayObject& m_back;
    DisplayObject& m_help;
    Text& m_counter;
    Image& m_icon;
    CountUp m_count;
};

} // namespace vb
