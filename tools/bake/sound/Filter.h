#pragma once

#include "bake/sound/Signal.h"

#include <cmath>

namespace vb::bake::sound {

/// A state-variable filter, the kind that stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    /// The resonance that leaves no bump at the corner.
    static constexpr double kFlat = std::numbers::sqrt2 / 2;

    explicit Filter(double hertz = 1000, double resonance = kFlat) : m_damping(1 / resonance) { tune(hertz); }

    void tune(double hertz) { m_slope = std::tan(std::numbers::pi * std::fmin(hertz / kSampleRate, 0.45)); }

    Bands split(double input)
    {
        const double high = (input - (m_damping + m_slope) * m_band - m_low) / (1 + m_slope * (m_damping + m_slope));
        const double band = m_slope * high + m_band;
        const double low = m_slope * band + m_low;
        m_band = m_slope * high + band + kAboveDenormals;
        m_low = m_slope * band + low;
        return {low, band * m_damping, high};
    }

private:
    static constexpr double kAboveDenormals = 1e-18;

    double m_damping;
    double m_slope = 0;
    double m_band = 0;
    double m_low = 0;
};

} // namespace vb::bake::sound
