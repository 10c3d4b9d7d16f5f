#pragma once

#include "platform/display/DisplayObject.h"

#include <unordered_map>

namespace vb {

class Audio;
class Touches;

/// Makes buttons of display objects: pressed, one grows and clicks; released, it fires; and only one can be pressed.
class TouchInteraction : private Owner {
public:
    using Action = std::function<void()>;

    TouchInteraction(Touches& touches, Audio& audio) : m_touches(touches), m_audio(audio) {}

    /// Whether a touch that a button or a popup's background received stops there.
    bool stopPropagation = true;

    /// Replaces any earlier action. The behaviour ends with the object.
    void addButtonBehavior(DisplayObject& object, Action action);
    void removeButtonBehavior(DisplayObject& object);

    /// A deactivated button still grows and clicks, but does not fire, even when it is given a new action.
    void activateButtonBehavior(DisplayObject& object);
    void deactivateButtonBehavior(DisplayObject& object);

    /// Lets go of the button that is pressed, if there is one, without firing it.
    void cancelPress();

    /// Makes the object, such as a popup's background, keep touches and taps from what lies beneath it.
    void stopTouchEventPropagation(DisplayObject& object);

private:
    struct Button {
        Handle<DisplayObject> object;
        Action action;
        Ticket listening;
        bool isDeactivated = false;
    };

    Button* find(const DisplayObject& object);
    void onTouch(DisplayObject& object, const TouchEvent& event);
    void press(DisplayObject& object);
    void release();

    Touches& m_touches;
    Audio& m_audio;
    std::unordered_map<const DisplayObject*, Button> m_buttons;
    Handle<DisplayObject> m_currentButton;
    Vector2D m_scaleBeforePress;
};

} // namespace vb
