/*
 * Turns names and ids into picture paths below `sharedsDir`.
 */
#include "interface/Pictures.h"

#include "utils/Core.h"

namespace vb {

Image& addSharedImage(Group& parent, const Placed& picture)
{
    return parent.addPictureAt(fmt::format("{}{}", sharedsDir, picture.name), picture.at);
}

std::string skillIcon(AbilityId ability)
{
    return fmt::format("{}skills/{}.png", sharedsDir, ability.key());
}

std::string gadgetIcon(GadgetId gadget, std::string_view variant)
{
    // In the order of `slotOf`. A gadget added to `kGadgets` but not here would still compile,
    // with an empty name in its path.
    constexpr std::array<std::string_view, kGadgets.size()> kNames{"ralentisseur", "freezer", "demantibuleur"};
    return fmt::format("{}gadgets/{}{}.png", sharedsDir, kNames[slotOf(gadget)], variant);
}

} // namespace vb
