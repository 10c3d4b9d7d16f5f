/*
 * Lines up the living creatures and waits until each has finished its cheer or is gone, then moves
 * the level on. `enter` fills `m_celebrating`, the cheers' callbacks empty it, and `tick` polls
 * it. `leave` sends whoever is alive back to the fight and gives the HUD its buttons back.
 */
#include "level/bataille/state/Celebration.h"

#include "interface/Kit.h"
#include "level/bataille/FightLevel.h"
#include "play/action/GotoAction.h"
#include "play/machine/VaskBimble.h"

namespace vb {

void Celebration::enter()
{
    m_level.clearScrap();
    for (VaskBimble* creature : m_level.field().machines.listAlive<VaskBimble>()) {
        // The end of a confusion would clear the queue, and with it the celebration that is being waited for.
        creature->effects().cancel(EffectType::Confuse);
        creature->cleanActionStack(Priority::kCheer);
        creature->standDown();
        creature->addAction<GotoAction>(Priority::kLineUp,
                                        Vector2D{takeSpot(creature->position().x), m_level.layout().celebrationY()});
        m_celebrating.emplace_back(creature);
        // The creature is listed before its cheer is queued, so the callback finds it to erase.
        // The handle covers a cheer that ends after this state is gone.
        celebrate(*creature, [state = Handle<Celebration>(this), creature] {
            if (state)
                std::erase(state->m_celebrating, creature);
        });
    }
    m_level.hud().deactivateGameButtons();
    m_waiting = m_level.kit().core.scheduler.add(*this, [this] { tick(); });
}

void Celebration::leave()
{
    for (VaskBimble* creature : m_level.field().machines.listAlive<VaskBimble>())
        creature->backToFight();
    m_level.hud().activateGameButtons();
}

// Needs a free spot for each creature. With spots 100, 300 and 500, x 290 takes 300; a second
// creature at 310 then gets 500, 190 away against 210.
float Celebration::takeSpot(float x)
{
    const auto nearest = std::ranges::min_element(m_freeSpots, {}, [x](float spot) { return std::abs(spot - x); });
    const float spot = *nearest;
    m_freeSpots.erase(nearest);
    return spot;
}

void Celebration::tick()
{
    // A creature that died or vanished no longer counts, so its missing callback cannot hold the
    // level up. An empty list passes at once.
    if (std::ranges::any_of(m_celebrating, [](const auto& creature) { return creature && creature->isAlive(); }))
        return;
    m_waiting.cancel();
    m_level.nextPart();
}

} // namespace vb
