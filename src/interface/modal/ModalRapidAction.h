#pragma once

#include "interface/modal/AbilityPreview.h"
#include "interface/modal/Popup.h"
#include "internal_data/LevelId.h"

#include <variant>

namespace vb {

struct Offer {
    std::variant<LevelId, AbilityId> item;
    int cost = 0;
    std::function<void()> onBought; ///< Called once the save holds both the payment and the item.
    std::optional<ShotLook> shot;   ///< Of an attack, for its preview.
};

/// Offers a level or an ability for synapses, or says that the balance is short.
class ModalRapidAction : public Popup {
public:
    ModalRapidAction(Kit& kit, const ScalingInfo& scaling_info, Offer offer);

private:
    void addPriceTag(std::string_view picture, Color ink);
    void describe(LevelId level);
    void describe(AbilityId ability);
    void buy();

    Offer m_offer;
};

} // namespace vb
