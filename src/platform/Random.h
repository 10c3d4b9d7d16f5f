#pragma once

#include <cstdint>

namespace vb {

/// The game's only source of chance (SplitMix64): one seed gives the same draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    /// From 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) { return low + static_cast<int>(fraction() * (high - low + 1)); }

private:
    std::uint64_t next()
    {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t m_state;
};

} // namespace vb
