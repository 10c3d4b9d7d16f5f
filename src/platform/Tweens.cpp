/*
 * Runs each tween as a callback that shares ownership of its RunningTween. At each update
 * advanceTo compares the clock with the start time and then waits, shows a value in between, or
 * finishes. The ticket stored in the tween lets it end itself.
 */
#include "platform/Tweens.h"

#include "platform/display/DisplayObject.h"

#include <array>

namespace vb {
namespace {

// Pairs an optional end value with the field that it drives, so that show can treat all properties
// alike. A new one needs a row in kProperties.
struct Property {
    std::optional<float> Tween::*end;
    float DisplayObject::*value;
};

constexpr std::array<Property, 6> kProperties{{
    {&Tween::x, &DisplayObject::x},
    {&Tween::y, &DisplayObject::y},
    {&Tween::xScale, &DisplayObject::xScale},
    {&Tween::yScale, &DisplayObject::yScale},
    {&Tween::rotation, &DisplayObject::rotation},
    {&Tween::alpha, &DisplayObject::alpha},
}};

float ease(Easing easing, float t)
{
    switch (easing) {
    case Easing::InQuad:
        return t * t;
    case Easing::OutQuad:
        return t * (2 - t);
    case Easing::InOutQuad:
        // The halves meet at 0.5, where both give 0.5; 0.25 gives 0.125 and 0.75 gives 0.875.
        return t < 0.5F ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Easing::InSine:
        return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
    case Easing::Linear:
        break;
    }
    return t;
}

struct RunningTween {
    Handle<DisplayObject> target;
    Tween tween;
    double startTime;
    std::optional<std::array<float, kProperties.size()>> start;
    Ticket ticket;

    void advanceTo(double now)
    {
        // Negative during the delay, when nothing is shown. The test against tween.time precedes
        // the division, so a time of 0 finishes at once and is never divided by.
        const double elapsed = now + kTimeTolerance - startTime;
        if (!target)
            ticket.cancel();
        else if (elapsed >= tween.time)
            finish();
        else if (elapsed >= 0)
            show(ease(tween.easing, static_cast<float>(elapsed / tween.time)));
    }

    void show(float progress)
    {
        // Read at the first step after the delay, and kept: later steps must start from these
        // values, not from those already moved.
        if (!start)
            std::ranges::transform(kProperties, start.emplace().begin(),
                                   [&](Property each) { return *target.*each.value; });
        for (std::size_t i = 0; i < kProperties.size(); ++i)
            if (const auto& end = tween.*kProperties[i].end)
                *target.*kProperties[i].value = std::lerp((*start)[i], *end, progress);
    }

    void finish()
    {
        // lerp at 1 gives exactly the end value, whatever the last step was. The ticket is
        // cancelled before onComplete, so the tween is over by the time that runs.
        show(1);
        ticket.cancel();
        if (tween.onComplete)
            tween.onComplete();
    }
};

} // namespace

Ticket Tweens::to(DisplayObject& target, Tween tween)
{
    return to(target, target, std::move(tween));
}

Ticket Tweens::to(const Owner& owner, DisplayObject& target, Tween tween)
{
    // Worked out first, because the tween is moved from on the next line.
    const double startTime = m_clock.now() + tween.delay;
    const auto running = std::make_shared<RunningTween>(RunningTween{target, std::move(tween), startTime});
    return running->ticket = m_tweens.bind(owner, [this, running] { running->advanceTo(m_clock.now()); });
}

} // namespace vb
