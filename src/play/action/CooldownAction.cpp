#include "play/action/CooldownAction.h"

#include "play/action/FollowAction.h"

namespace vb {
namespace {

// Behind a target that keeps slipping out of range, it would otherwise flicker between walking and standing.
constexpr int kWalkOnTicks = 5;

} // namespace

void CooldownAction::collisionChange(CollisionPhase phase, Personnage& other)
{
    if (phase == CollisionPhase::Ended && m_target == &other)
        m_machine.addAction<FollowAction>(Priority::kFight, other);
}

void CooldownAction::onResume()
{
    if (m_machine.isPlaying(m_machine.animList().walk))
        m_standing = m_machine.scheduler().callLater(*this, kWalkOnTicks, [this] { m_machine.standStill(); });
    else if (!m_machine.isPlaying(m_machine.animList().idle))
        m_machine.standStill();
    WaitAction::onResume();
}

void CooldownAction::onPause()
{
    m_standing.cancel();
    WaitAction::onPause();
}

} // namespace vb
