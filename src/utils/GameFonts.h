#pragma once

#include "platform/display/Style.h"

namespace vb {

/// The game's names for its fonts.
constexpr Font kAcmeVB = Font::Text;
constexpr Font kJimNightshade = Font::Script;
constexpr Font kKomikaTitle = Font::Title;
constexpr Font kGiddyupStd = Font::Hand;
constexpr Font kSystemFont = Font::Text;

} // namespace vb
