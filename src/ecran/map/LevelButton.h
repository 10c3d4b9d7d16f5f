#pragma once

#include "ecran/map/NodeState.h"
#include "platform/display/Group.h"

namespace vb {

class Sprite;
struct Kit;

/// One level on the map: its mode and best result, or a padlock, with a badge while it is for sale.
class LevelButton : public Group {
public:
    LevelButton(Kit& kit, const NodeState& state);

    const NodeState& state() const { return m_state; }

    /// Takes only whether the level is for sale.
    void updateData(const NodeState& state);

    /// Opens the padlock and spins the icon in; only then is the level playable. `onUnlocked` ends with `owner`.
    void unlock(const Owner& owner, std::function<void()> onUnlocked);

    /// Shakes the padlock.
    void hardLock();

private:
    void addLabel();
    void showIcon(std::function<void()> onShown);

    Kit& m_kit;
    NodeState m_state;
    Image* m_icone;
    Handle<Sprite> m_lock;
    Handle<Image> m_synapse;
};

} // namespace vb
