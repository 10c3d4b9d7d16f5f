/*
 * Reads the gadgets and the scrap by their place among their siblings, not by id, so reordering
 * the nodes changes what each one describes.
 */
#include "internal_data/descriptions/Items.h"

#include "internal_data/descriptions/Reading.h"

#include <fmt/core.h>

namespace vb {
namespace {

// Counted from 0: the third child, so childAt asks for at least 3.
constexpr std::size_t kScrapPlace = 2;

const XmlNode& childAt(const XmlNode& parent, std::size_t place)
{
    if (place >= parent.children().size())
        parent.fail(fmt::format("needs at least {} children", place + 1));
    return parent.children()[place];
}

GadgetDescription readGadget(const XmlNode& node)
{
    // An item has no levels, so one node gives both the kind of effect and its values.
    GadgetDescription gadget{readEffect(node, node), readCount(node, "activation_cost"),
                             node.number("cooldown_duration"), readUnlockNode(node)};
    gadget.effect.id = node.text("id");
    return gadget;
}

} // namespace

Items Items::read(const XmlNode& items)
{
    Items result;
    for (const GadgetId gadget : kGadgets)
        result.gadgets[slotOf(gadget)] = readGadget(childAt(items.child("consumables"), slotOf(gadget)));
    const XmlNode& scrap = childAt(items.child("collectables"), kScrapPlace);
    result.scrap = {readEffect(scrap, scrap), readPositive(scrap, "enabled_duration")};
    return result;
}

} // namespace vb
