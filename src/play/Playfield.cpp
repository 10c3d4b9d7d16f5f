/*
 * Wires a playfield to the shared kit and to the two layers it draws on; its gains keep a
 * reference to that kit, which must outlive the field.
 */
#include "play/Playfield.h"

#include "interface/Kit.h"

namespace vb {

Playfield::Playfield(Kit& shared, Group& background, Group& game)
    : scheduler(shared.core.scheduler), sprites(shared.core.spriteManager), texts(shared.core.i18n),
      audio(shared.audioManager), tweens(shared.platform.tweens), random(shared.platform.random),
      physics(shared.platform.physics), log(shared.platform.log), items(shared.data.dataAccessor.getItems()),
      gains(shared), bgLayer(background), gameLayer(game), machines(shared.platform.log),
      kinds(shared.core.spriteManager)
{
}

} // namespace vb
