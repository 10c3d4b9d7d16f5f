#include "play/action/RandomTargetActions.h"

#include "play/Playfield.h"
#include "play/machine/VaskBimble.h"
#include "play/machine/VaskTracker.h"

namespace vb {
namespace {

/// Sends the fighter after any living T but itself, and tells whether there was one. With none, it stands.
template <class T>
bool goForAny(Personnage& fighter)
{
    auto candidates = fighter.field().machines.listAlive<T>();
    std::erase_if(candidates, [&](const Personnage* each) { return each == &fighter; });
    if (candidates.empty()) {
        fighter.standStill();
        return false;
    }
    const int last = static_cast<int>(candidates.size()) - 1;
    fighter.gotoTarget(*candidates[fighter.field().random.between(0, last)]);
    return true;
}

} // namespace

void ConfuseAction::onBegin()
{
    m_machine.standStill();
    goForAny<Personnage>(m_machine);
}

void VTRandomTargetAction::onBegin()
{
    if (m_machine.isHealer())
        goForAny<VaskTracker>(m_machine);
    else if (!goForAny<VaskBimble>(m_machine))
        m_machine.print("ERROR : VTRandomTargetAction, no more VB alive to target");
}

} // namespace vb
