#pragma once

#include "play/factory/FactoryEntry.h"
#include "utils/Sprite.h"

namespace vb {

class Scheduler;
struct Playfield;

/// Anything that is in play: a figure of some kind on the field, with a layer beneath it and a layer over it.
/// Made with `field.machines.add<T>(…)`; others keep a Handle to it.
class Machine : public Owner {
public:
    Machine(Playfield& field, const FactoryEntry& kind, Vector2D at);

    /// Every touch on the machine while its controls are enabled. The touch goes on to what lies beneath.
    EventDispatcher<const TouchEvent&> touched;

    /// The machine is about to be destroyed.
    EventDispatcher<> leavingPlay;

    const FactoryEntry& kind() const { return m_kind; }
    const AnimList& animList() const { return m_kind.animList; }
    std::string_view name() const { return m_kind.name; }

    Vector2D position() const { return m_sprite.position(); }
    void setPosition(Vector2D to) { m_sprite.setPosition(to); }
    Vector2D hitPoint() const { return position() + m_kind.hitOrigin; }

    /// What its clip covers in the pose on show, in the units of the layer that it stands in.
    Bounds drawnFigure() const;
    /// From the space of its clip to that of the layer that it stands in.
    Transform figureToLayer() const;

    /// 1 to the right, -1 to the left.
    float facing() const { return m_anim.xScale; }
    virtual void setFacing(float direction) { m_anim.xScale = direction; }
    void face(Vector2D point) { setFacing(point.x < m_sprite.x ? -1 : 1); }

    Group& sprite() { return m_sprite; }
    const Group& sprite() const { return m_sprite; }
    Group& underlay() { return m_underlay; }
    Group& overlay() { return m_overlay; }
    Sprite& anim() { return m_anim; }
    const Sprite& anim() const { return m_anim; }

    /// Whether that clip is on show and moving.
    bool isPlaying(std::string_view clip) const { return m_anim.playing() && m_anim.anim() == clip; }

    void enableControls();
    void disableControls() { m_touchListener.cancel(); }
    bool enabledControl() const { return m_touchListener.isPending(); }

    /// Takes the machine out of play at the end of the frame.
    void remove();

    Playfield& field() const { return m_field; }
    Scheduler& scheduler() const;
    void print(std::string_view line) const;

protected:
    friend class MachineManager;

    /// The machine's last moment, in which it is still whole. An override ends by calling this one.
    virtual void desactive();

    /// Answers true to keep the touch from what lies beneath.
    virtual bool touch(const TouchEvent& event);

    Group& animContainer() { return m_animContainer; }

private:
    Playfield& m_field;
    const FactoryEntry m_kind;
    Group& m_sprite;
    Group& m_underlay;
    Group& m_animContainer;
    Sprite& m_anim;
    Group& m_overlay;
    Ticket m_touchListener;
};

} // namespace vb
