/*
 * Builds a figure as one group holding an underlay, the scaled clip and an overlay, and relays
 * touches to listeners while its controls are enabled. Leaving play takes two steps: remove()
 * hands the machine to the field's manager, and desactive() announces the departure and takes the
 * sprite off.
 */
#include "play/machine/Machine.h"

#include "platform/Log.h"
#include "play/Playfield.h"

namespace vb {

Machine::Machine(Playfield& field, const FactoryEntry& kind, Vector2D at)
    : m_field(field), m_kind(kind), m_sprite(field.gameLayer.addGroup(at)), m_underlay(m_sprite.addGroup()),
      m_animContainer(m_sprite.addGroup()),
      m_anim(m_animContainer.add<Sprite>(field.sprites, std::string(kind.graphics), kind.animList.idle)),
      m_overlay(m_sprite.addGroup())
{
    m_anim.fadesAsOne = true;
    // The flip belongs to the container, since setFacing overwrites the clip's own xScale; the two
    // signs multiply.
    m_animContainer.xScale = kind.flipX ? -kind.customScale : kind.customScale;
    m_animContainer.yScale = kind.customScale;
    if (kind.touchBox)
        m_sprite.addHitArea(kind.touchBox->bounds());
}

void Machine::enableControls()
{
    if (!enabledControl())
        m_touchListener = m_sprite.touch.bind(*this, [this](const TouchEvent& event) { return touch(event); });
}

Bounds Machine::drawnFigure() const
{
    return figureToLayer()(m_anim.localBounds());
}

Transform Machine::figureToLayer() const
{
    // Applied from right to left: clip, container, then sprite.
    return m_sprite.toParent() * m_animContainer.toParent() * m_anim.toParent();
}

void Machine::remove()
{
    m_field.machines.remove(*this);
}

Scheduler& Machine::scheduler() const
{
    return m_field.scheduler;
}

void Machine::print(std::string_view line) const
{
    m_field.log.print(line);
}

void Machine::desactive()
{
    // Listeners come first, while the sprite is still in place.
    leavingPlay.trigger();
    retire();
    m_sprite.removeSelf();
}

bool Machine::touch(const TouchEvent& event)
{
    touched.trigger(event);
    return false;
}

} // namespace vb
