#include "ecran/Storyboard.h"

namespace vb::storyboard {
namespace {

// clang-format off
constexpr Shot kShots[] = {
    // The town at dawn.
    {.picture = 1, .move = 1634, .to = {.scale = 1.1F, .rise = 100}, .easing = Easing::OutQuad},
    // The creatures, happy and unseen.
    {.picture = 2, .from = {.isFlushLeft = true}, .move = {6200, 6700, 6300},
     .to = {.at = {0, 1}}},
    // Chang spots them.
    {.picture = 3, .from = {0.75F}, .wait = 1400,
     .move = 500, .to = {.scale = 0.95F, .rotation = -8}, .waitAfter = 800},
    // His collection.
    {.picture = 4, .from = {.at = {1, 1.5F}},
     .move = {800, 1200, 900}, .to = {0.62F}, .easing = Easing::InSine, .waitAfter = 2600},
    // He builds a robot.
    {.picture = 5, .from = {0.8F}, .wait = 1800, .move = 700, .to = {.rotation = 9}, .waitAfter = {1200, 1600, 1600}},
    // The robots march.
    {.picture = 6, .from = {0.8F, {1.1F, 1.25F}}, .wait = {1100, 1800, 1300}, .move = {1300, 1800, 1500}, .to = {0.65F}},
    // The creatures flee.
    {.picture = 7, .from = {.at = {1.12F, 0.6F}}, .wait = {1300, 900, 1100}, .move = 1450, .to = {0.65F}},
    // Crunch hides.
    {.picture = 8, .from = {0.65F}, .move = {2000, 1800, 2000}, .to = {0.85F, {1.15F, 0.75F}}},
    // The child finds him.
    {.picture = 9, .from = {0.62F}, .to = {0.62F}, .waitAfter = {3900, 3200, 3400}},
    // Chang again.
    {.picture = 5, .from = {0.8F, {0.7F, 1}}, .move = {3700, 3900, 3800}, .to = {0.8F, {1.1F, 1}}},
    // The friends stand together.
    {.picture = 10, .from = {0.8F, {0.65F, 0.8F}}, .move = {4000, 4400, 4400}, .to = {.at = {0.5F, 0.66F}}},
};
// clang-format on

} // namespace

std::span<const Shot> shots()
{
    return kShots;
}

} // namespace vb::storyboard
