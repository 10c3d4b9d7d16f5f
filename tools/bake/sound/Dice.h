#pragma once

#include <random>

namespace vb::bake::sound {

/// Chance that falls the same way in every bake.
class Dice {
public:
    explicit Dice(unsigned seed) : m_engine(seed) {}

    /// From -1 to 1.
    double roll() { return 2.0 * m_engine() / std::mt19937::max() - 1; }

private:
    std::mt19937 m_engine;
};

} // namespace vb::bake::sound
