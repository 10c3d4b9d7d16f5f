/*
 * Shows status clips in three groups of a machine's layers: over it, under it and at its crown.
 * kLooks decides the clip, group and anchor of a mark, and m_shown keeps the sprites on show for
 * later removal or blinking. The groups hold the sprites, so m_shown has plain pointers that must
 * go when the sprite does. The two reaches grow when they are asked for, and start afresh when a
 * mark is removed.
 */
#include "play/machine/StatusMarks.h"

#include "play/Playfield.h"
#include "play/machine/Machine.h"

namespace vb {
namespace {

enum class Layer { Over, Under, Crown };
enum class Anchor { Feet, Centre, Eyes };

struct Look {
    Mark mark;
    std::string_view character;
    Layer layer;
    Anchor anchor = Anchor::Feet;
    std::string_view clip = "idle";
    std::string_view next;
};

// addEffectFX() uses the row it finds without checking, so a new Mark needs a row here.
constexpr std::array<Look, 15> kLooks{{
    {Mark::BadFly, "fx_badFly", Layer::Over, Anchor::Centre, "loop"},
    {Mark::BadOL, "fx_badOL", Layer::Over, Anchor::Feet, "loop"},
    {Mark::BadUL, "fx_badUL", Layer::Under, Anchor::Feet, "loop"},
    {Mark::BlindOL, "fx_blindOL", Layer::Over, Anchor::Eyes},
    {Mark::BlindUL, "fx_blindUL", Layer::Under, Anchor::Eyes},
    {Mark::Confuse, "fx_confuse", Layer::Crown},
    {Mark::Healing, "fx_healing", Layer::Over},
    {Mark::Loselife, "fx_loselife", Layer::Over},
    {Mark::ShieldOL, "fx_shieldOL", Layer::Over},
    {Mark::ShieldUL, "fx_shieldUL", Layer::Under},
    {Mark::SlowOL, "fx_slowOL", Layer::Over},
    {Mark::SlowUL, "fx_slowUL", Layer::Under},
    {Mark::StunOL, "fx_stunOL", Layer::Over, Anchor::Feet, "build", "idle"},
    {Mark::StunUL, "fx_stunUL", Layer::Under, Anchor::Feet, "build", "idle"},
    {Mark::Weaken, "fx_weaken", Layer::Under},
}};

Vector2D fxPos(const FactoryEntry& kind, Anchor anchor)
{
    switch (anchor) {
    case Anchor::Centre:
        return kind.hitOrigin;
    case Anchor::Eyes:
        return kind.eyes;
    case Anchor::Feet:
        break;
    }
    return {};
}

/// The bosses' fire is already drawn to their size.
bool growsWithFigure(Mark mark)
{
    return mark != Mark::BadFly && mark != Mark::BadOL && mark != Mark::BadUL;
}

} // namespace

StatusMarks::StatusMarks(Machine& machine)
    : m_machine(machine), m_over(machine.overlay().add<NudgedGroup>()), m_under(machine.underlay().add<NudgedGroup>()),
      m_crown(machine.overlay().add<NudgedGroup>())
{
    // Up is negative y, so this lifts the group to the top of the figure.
    m_crown.y = -machine.kind().maxHeight;
}

void StatusMarks::addEffectFX(Mark mark)
{
    if (shows(mark))
        return;
    const Look& look = *std::ranges::find(kLooks, mark, &Look::mark);
    Group& layer = look.layer == Layer::Over ? m_over : look.layer == Layer::Under ? m_under : m_crown;
    auto& sprite = layer.add<Sprite>(m_machine.field().sprites, std::string(look.character), look.clip,
                                     PlayOptions{.next = std::string(look.next)});
    sprite.setPosition(fxPos(m_machine.kind(), look.anchor));
    if (growsWithFigure(mark))
        sprite.setScale(m_machine.kind().fxScale);
    m_shown.emplace(mark, Shown{&sprite});
}

void StatusMarks::removeEffectFX(Mark mark)
{
    // Taking the entry out of the map along with the sprite leaves no stale pointer behind; a mark
    // that does not show is passed over.
    if (const auto removed = m_shown.extract(mark))
        removed.mapped().sprite->removeSelf();
    // They grow again from the poses of the marks that are left.
    m_crownReach = m_bodyReach = {};
}

void StatusMarks::blink(Mark mark)
{
    // On a mark that already blinks, emplace() puts a fresh blinker in place of the old one.
    if (const auto found = m_shown.find(mark); found != m_shown.end())
        found->second.blinker.emplace();
}

void StatusMarks::setFacing(float direction)
{
    // The groups are mirrored rather than the sprites, so a mark added later faces the right way
    // too.
    m_over.xScale = m_under.xScale = m_crown.xScale = direction;
}

void StatusMarks::tick()
{
    for (auto& [mark, shown] : m_shown)
        if (shown.blinker)
            shown.blinker->tick(*shown.sprite);
}

Bounds StatusMarks::crownReach()
{
    // Poses taken between two calls are not counted, so this has to be called while the clips
    // play.
    m_crownReach.include(m_crown.localBounds());
    return m_crownReach;
}

Bounds StatusMarks::bodyReach()
{
    for (const NudgedGroup* layer : {&m_over, &m_under}) {
        Bounds drawn = layer->localBounds();
        // The group's own mirroring is applied by hand: a box from -10 to 30 becomes one from -30
        // to 10.
        if (layer->xScale < 0 && !drawn.isEmpty())
            drawn = {-drawn.xMax, drawn.yMin, -drawn.xMin, drawn.yMax};
        m_bodyReach.include(drawn);
    }
    return m_bodyReach;
}

void StatusMarks::nudgeBody(Vector2D offset)
{
    m_over.nudge(offset);
    m_under.nudge(offset);
}

std::vector<const DisplayObject*> StatusMarks::over() const
{
    std::vector<const DisplayObject*> marks;
    // Whatever is not in the under group counts, and the order is that of the Mark values.
    for (const auto& [mark, shown] : m_shown)
        if (shown.sprite->parent() != &m_under)
            marks.push_back(shown.sprite);
    return marks;
}

} // namespace vb
