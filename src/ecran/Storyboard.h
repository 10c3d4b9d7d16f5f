#pragma once

#include "platform/Geometry.h"
#include "platform/Tweens.h"

#include <span>
#include <string_view>

/// The shots of the intro, and their lengths: each language's title music turns at its own moments.
namespace vb::storyboard {

/// Milliseconds. A language without timings of its own takes the English ones.
class Timing {
public:
    constexpr Timing(double all = 0) : Timing(all, all, all) {}
    constexpr Timing(double french, double english, double spanish) : m_fr(french), m_en(english), m_es(spanish) {}

    constexpr double in(std::string_view language) const
    {
        return language == "fr" ? m_fr : language == "es" ? m_es : m_en;
    }

private:
    double m_fr;
    double m_en;
    double m_es;
};

/// How a picture is held before the camera.
struct Framing {
    float scale = 1;
    Vector2D at{1, 1}; ///< In multiples of the screen's centre.
    /// Instead of `at.x`: as many of the centre's x as the picture has widths of the design, which on a tablet puts
    /// its left edge on the screen's.
    bool isFlushLeft = false;
    float rise = 0; ///< Design units above that.
    float rotation = 0;
};

struct Shot {
    int picture = 0; ///< N in "ecranN.jpg", which shows at the size its drawing gives.
    Framing from;
    Timing wait;
    Timing move;
    Framing to;
    Easing easing = Easing::Linear;
    Timing waitAfter;

    double length(std::string_view language) const
    {
        return wait.in(language) + move.in(language) + waitAfter.in(language);
    }
};

/// The logo opens and closes the film.
constexpr Timing kLogoFadeIn{4266};
constexpr Timing kLogoReturn{1000, 400, 600};
constexpr Timing kLogoSettling{4000, 2200, 2500};
constexpr Timing kLogoHold{300};

std::span<const Shot> shots();

} // namespace vb::storyboard
