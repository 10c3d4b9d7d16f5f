/*
 * Follows one press at a time from touch to release across all registered buttons.
 * addButtonBehavior binds a listener that passes touches to onTouch, which calls press when a
 * touch begins and release when it ends or leaves the button. m_currentButton, the touch focus and
 * the saved scale belong together: press sets all three, and release puts the scale back and
 * clears the other two.
 */
#include "utils/TouchInteraction.h"

#include "platform/display/Touches.h"
#include "utils/Audio.h"

namespace vb {
namespace {

constexpr float kPressGrowth = 0.15F;

} // namespace

void TouchInteraction::addButtonBehavior(DisplayObject& object, Action action)
{
    // Entries are keyed by address, which a new object may reuse. Dropping the dead ones first
    // keeps it from inheriting a deactivated state.
    std::erase_if(m_buttons, [](const auto& entry) { return !entry.second.object; });
    Button& button = m_buttons[&object];
    button.object = object;
    button.action = std::move(action);
    // Cancelled before bind runs, so that the object never has two listeners.
    button.listening.cancel();
    button.listening = object.touch.bind(*this, [this, &object](const TouchEvent& event) {
        onTouch(object, event);
        return stopPropagation;
    });
}

void TouchInteraction::removeButtonBehavior(DisplayObject& object)
{
    // The entry stays in the map, but find passes over it until the behaviour is added again.
    if (Button* button = find(object))
        button->listening.cancel();
    if (m_currentButton == &object)
        release();
}

void TouchInteraction::activateButtonBehavior(DisplayObject& object)
{
    if (Button* button = find(object))
        button->isDeactivated = false;
}

void TouchInteraction::deactivateButtonBehavior(DisplayObject& object)
{
    if (Button* button = find(object))
        button->isDeactivated = true;
    if (m_currentButton == &object)
        release();
}

void TouchInteraction::cancelPress()
{
    if (m_currentButton)
        release();
}

void TouchInteraction::stopTouchEventPropagation(DisplayObject& object)
{
    // Reads the flag at each event, so a later change also affects objects already bound.
    const auto swallow = [this](const TouchEvent&) { return stopPropagation; };
    object.touch.bind(*this, swallow);
    object.tap.bind(*this, swallow);
}

TouchInteraction::Button* TouchInteraction::find(const DisplayObject& object)
{
    const auto found = m_buttons.find(&object);
    const bool isButton = found != m_buttons.end() && found->second.object && found->second.listening.isPending();
    return isButton ? &found->second : nullptr;
}

void TouchInteraction::onTouch(DisplayObject& object, const TouchEvent& event)
{
    // A touch that begins while another button is held does nothing here.
    if (event.phase == TouchPhase::Began && !m_currentButton) {
        press(object);
    } else if (m_currentButton == &object && event.isOver()) {
        // Released before the action runs, so the action finds no button pressed and the scale
        // restored.
        release();
        const Button& button = m_buttons.at(&object);
        if (!button.isDeactivated && button.action)
            Action(button.action)(); // A copy, since the action may replace itself.
    } else if (m_currentButton == &object && !object.contentBounds().contains(event.position)) {
        release();
    }
}

void TouchInteraction::press(DisplayObject& object)
{
    m_currentButton = object;
    m_touches.setFocus(&object);
    // Growth is added, not multiplied, so 1 becomes 1.15 and 0.5 becomes 0.65; the saved scale
    // brings back the exact size.
    m_scaleBeforePress = {object.xScale, object.yScale};
    object.xScale += kPressGrowth;
    object.yScale += kPressGrowth;
    m_audio.play("sfx/generic_touch");
}

// Needs a pressed button, which every caller checks first.
void TouchInteraction::release()
{
    m_currentButton->xScale = m_scaleBeforePress.x;
    m_currentButton->yScale = m_scaleBeforePress.y;
    m_currentButton = nullptr;
    m_touches.setFocus(nullptr);
}

} // namespace vb
