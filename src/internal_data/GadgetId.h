#pragma once

#include <array>
#include <cstddef>

namespace vb {

/// The three gadgets, in the order of the item description and of the HUD's buttons.
enum class GadgetId { Slower, Stunner, Dismantler };

inline constexpr std::array kGadgets{GadgetId::Slower, GadgetId::Stunner, GadgetId::Dismantler};

/// The gadget's place, from 0, in any table that has one entry for each.
constexpr std::size_t slotOf(GadgetId gadget)
{
    return static_cast<std::size_t>(gadget);
}

/// The number, 1 to 3, that the gadget has in texts, sounds and achievements.
constexpr int numberOf(GadgetId gadget)
{
    return static_cast<int>(gadget) + 1;
}

} // namespace vb
