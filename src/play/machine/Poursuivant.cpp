/*
 * Drives the pursuer by adding actions under PursuitPriority values: he comes in from the left,
 * nets the runner, or gives up and leaves on the side he came from. catchVb also steers the
 * runner, who has to stand where the net lands.
 */
#include "play/machine/Poursuivant.h"

#include "internal_data/descriptions/GameConfig.h"
#include "play/Course.h"
#include "play/Playfield.h"
#include "play/action/AnimationAction.h"
#include "play/action/GotoAction.h"
#include "play/action/PursuitActions.h"
#include "play/action/PursuitPriority.h"
#include "play/factory/MachineFactory.h"

namespace vb {
namespace {

constexpr float kEntryX = -200;
constexpr float kChaseX = 50;
constexpr float kOutOfSightX = -150; ///< Even lying at full length.
constexpr float kNetReach = 185;     ///< From his feet to where the net lands, as drawn.

} // namespace

Poursuivant::Poursuivant(Course& course)
    : ActionMachine(course.field(), MachineFactory::chang(), {kEntryX, static_cast<float>(course.config().plancher)})
{
    // His speed is read from the gains of a creature, Crunch, not from his own kind.
    spd_value = field().gains.creature(CreatureId::Crunch).spd_value;
    noSound = true;
}

void Poursuivant::enter()
{
    addAction<GotoAction>(PursuitPriority::kPursuerEnters, onGround(kChaseX));
    addAction<AnimationAction>(PursuitPriority::kEnter, animList().idle);
}

void Poursuivant::catchVb(PersoPoursuite& vb)
{
    // The reach is measured on the unscaled picture, so it is scaled with him: at x 50 and a scale
    // of 0.8 the net lands at 50 + 185 * 0.8 = 198.
    const Vector2D underNet = onGround(position().x + kNetReach * kind().customScale);
    vb.addAction<GotoAction>(PursuitPriority::kUnderNet, underNet, Gait{.noTurn = true});
    addAction<AnimationAction>(PursuitPriority::kNetUp, animList().catch_begin);
    addAction<CatchVBAction>(PursuitPriority::kNetDown, vb);
}

void Poursuivant::giveUp()
{
    addAction<ChangLoseAction>(PursuitPriority::kGiveUp, onGround(kOutOfSightX));
}

} // namespace vb
