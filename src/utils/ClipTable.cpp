/*
 * Turns baked JSON into a table of clips, and refuses malformed layers, frames or sheets with a
 * JsonError that says where they are. ClipRecord reads the frames' layers one after another into
 * m_states, then deriveSteps compares neighbouring frames to list the layers that change.
 */
#include "utils/ClipTable.h"

#include "platform/data/Json.h"

#include <fmt/core.h>

namespace vb {
namespace {

constexpr std::size_t kValuesWithoutPivot = 7;

LayerState readLayer(const Json& baked)
{
    if (baked.isNull())
        return {};
    const Json::Array& values = baked.array();
    if (values.size() != kValuesWithoutPivot && values.size() != kValuesWithoutPivot + 2)
        throw JsonError("a layer needs 7 or 9 values");
    // With 7 values, at(7) and at(8) fall past the end and give a pivot of 0, 0.
    const auto at = [&](std::size_t i) { return i < values.size() ? static_cast<float>(values[i].number()) : 0; };
    return {true, static_cast<std::uint16_t>(at(0)), at(1), at(2), at(3), at(4), at(5), at(6), {at(7), at(8)}};
}

/// What goes wrong within a part of the file says which part.
template <class Read>
auto within(const std::string& part, Read read)
{
    try {
        return read();
    } catch (const JsonError& error) {
        // Nested calls each add their part in front, as in "clip x: frame 3: a layer needs 7 or 9
        // values".
        throw JsonError(fmt::format("{}: {}", part, error.what()));
    }
}

} // namespace

ClipRecord::ClipRecord(const Json& baked) : m_nbLayer(static_cast<std::size_t>(baked.number("nbLayer")))
{
    if (m_nbLayer > 0 && baked.array("sheet").size() != 1)
        throw JsonError("a clip with layers needs one sheet");
    if (m_nbLayer > 0)
        m_sheet = within("\"sheet\"", [&] { return baked.array("sheet").front().text(); });

    for (const Json& layers : baked.array("frames")) {
        within(fmt::format("frame {}", m_steps.size() + 1), [&] {
            if (layers.array().size() != m_nbLayer)
                throw JsonError("every frame must list every layer");
            // Frame indices count from 0, so the highest one plus one is the number of pictures
            // needed: 0, 4 and 2 need 5.
            for (const Json& layer : layers.array())
                m_picturesNeeded =
                    std::max<std::size_t>(m_picturesNeeded, m_states.emplace_back(readLayer(layer)).frame + 1);
        });
        m_steps.emplace_back();
    }
    if (m_steps.empty())
        throw JsonError("a clip needs a frame");
    // Needs m_states complete and at least one frame, since it begins by reading the last.
    deriveSteps();
}

void ClipRecord::deriveSteps()
{
    // The last frame stands before the first, as in a loop: a layer that differs only in frame 2
    // of 3 is listed in steps 2 and 3, not in step 1.
    auto before = frame(frameCount());
    for (int number = 1; number <= frameCount(); ++number) {
        const auto now = frame(number);
        for (std::size_t layer = 0; layer < m_nbLayer; ++layer)
            if (now[layer] != before[layer])
                m_steps[number - 1].push_back(static_cast<std::uint16_t>(layer));
        before = now;
    }
}

ClipTable readClipTable(const Json& baked)
{
    ClipTable table;
    for (const auto& [name, clip] : baked.object())
        table.emplace(name, within("clip " + name, [&] { return ClipRecord(clip); }));
    if (table.empty())
        throw JsonError("a character needs a clip");
    return table;
}

} // namespace vb
