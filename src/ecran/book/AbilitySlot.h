#pragma once

#include "internal_data/AbilityId.h"
#include "platform/display/Group.h"

namespace vb {

class Sprite;
struct Kit;

/// One ability in a creature's sheet: under a padlock and a price tag, in sepia once owned, in colour once equipped.
class AbilitySlot : public Group {
public:
    AbilitySlot(Kit& kit, AbilityId skill);

    AbilityId skill() const { return m_skill; }
    bool isLocked() const { return bool(m_price); }

    /// Has no effect while it is locked.
    void showEquipped(bool isEquipped);

    /// The frame flashes, and then glints until `rest`.
    void select();
    void rest();

    /// Takes the price off and opens the padlock.
    void unlock(std::function<void()> onOpened);

private:
    void addPrice();
    std::string frameClip(std::string_view motion) const;

    Kit& m_kit;
    AbilityId m_skill;
    Image& m_icone;
    Image& m_sepia;
    Handle<Image> m_neutral;
    Sprite* m_anim = nullptr;
    Handle<Sprite> m_lock;
    Handle<Group> m_price;
};

} // namespace vb
