#pragma once

#include "internal_data/AbilityId.h"
#include "internal_data/GadgetId.h"
#include "platform/Geometry.h"

#include <string>

namespace vb {

class Group;
class Image;

/// A picture's place in a layout, so that layouts can be tables. It shows at the size that its drawing gives.
struct Placed {
    std::string_view name; ///< Below the folder of whoever places it.
    Vector2D at;
};

/// Adds a picture of `sharedsDir`.
Image& addSharedImage(Group& parent, const Placed& picture);

/// The paths of the icons. A gadget's `variant` is "_lock" for the grey one.
std::string skillIcon(AbilityId ability);
std::string gadgetIcon(GadgetId gadget, std::string_view variant = {});

} // namespace vb
