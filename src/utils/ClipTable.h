#pragma once

#include "platform/Geometry.h"

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace vb {

class Json;

/// One layer in one frame.
struct LayerState {
    bool isVisible = false;
    std::uint16_t frame = 0; ///< In the sheet, from 0.
    float x = 0;
    float y = 0;
    float xScale = 1;
    float yScale = 1;
    float rotation = 0;
    float alpha = 1;
    Vector2D reference;

    bool operator==(const LayerState&) const = default;
};

/// The layers, counted from 0, that differ from the frame before; for the first frame, from the last.
using FrameStep = std::vector<std::uint16_t>;
using FrameSteps = std::vector<FrameStep>;

/// One clip as the baker left it. Frames count from 1.
class ClipRecord {
public:
    explicit ClipRecord(const Json& baked);

    /// Empty for a clip that shows nothing and only lasts.
    const std::string& sheet() const { return m_sheet; }
    std::size_t nbLayer() const { return m_nbLayer; }
    int frameCount() const { return static_cast<int>(m_steps.size()); }

    /// How many pictures its sheet must hold.
    std::size_t picturesNeeded() const { return m_picturesNeeded; }

    std::span<const LayerState> frame(int number) const
    {
        return std::span(m_states).subspan((number - 1) * m_nbLayer, m_nbLayer);
    }
    const FrameStep& step(int number) const { return m_steps[number - 1]; }

private:
    void deriveSteps();

    std::string m_sheet;
    std::size_t m_nbLayer;
    std::size_t m_picturesNeeded = 0;
    std::vector<LayerState> m_states;
    FrameSteps m_steps;
};

/// A character's clips by name.
using ClipTable = std::map<std::string, ClipRecord, std::less<>>;

ClipTable readClipTable(const Json& baked);

} // namespace vb
