#pragma once

#include <functional>

namespace vb {

class Group;
struct Kit;
struct ScalingInfo;

/// Greets the player on the map with the most important news, if any: a finished chapter, a hint to buy a defence
/// (which leads to the book), or a mastered attack. The rest waits for the next arrival.
void showArrivalPopup(Kit& kit, Group& parent, const ScalingInfo& scalingInfo, std::function<void()> gotoBigbook);

} // namespace vb
