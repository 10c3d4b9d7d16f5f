#pragma once

#include "play/machine/Machine.h"

namespace vb {

class Core;

/// Whether a gesture is about a robot.
enum class Look { Neutral, Attack };

/// The field's picture, and what gestures draw on it beneath the machines: the path of a drag, the mark where it
/// points and the ring under the selected creature.
class Background : public Group {
public:
    Background(Display& display, Core& core, const std::string& picture);

    void showTarget(Vector2D from, Vector2D to, Look look);

    /// The mark closes on a spot, or on a machine with which it then moves.
    void hideTarget(Look look, Vector2D spot);
    void hideTarget(Look look, const Machine& followed);

    /// The drag has come to nothing.
    void cancelTarget();

    /// Once a frame.
    void updateSelector(const Machine* selected, Look look);

private:
    /// The two looks of a mark, of which one shows.
    struct TwoLooks {
        TwoLooks(Group& parent, std::string_view name);
        void show(Look look);

        Group& group;
        Image& neutral;
        Image& attack;
    };

    Sprite& addHiddenSprite(Core& core, const std::string& character, std::string_view clip);
    void showSelector();

    TwoLooks m_path;
    TwoLooks m_target;
    Sprite& m_tarAnim;
    TwoLooks m_selector;
    Sprite& m_selShowAnim;
    Handle<const Machine> m_selected;
    Handle<const Machine> m_followed;
};

} // namespace vb
