#include "play/Playfield.h"

#include "interface/Kit.h"

namespace vb {

Playfield::Playfield(Kit& shared, Group& background, Group& game)
    : kit(shared), bgLayer(background), gameLayer(game), machines(shared.platform.log), kinds(shared.core.spriteManager)
{
}

} // namespace vb
