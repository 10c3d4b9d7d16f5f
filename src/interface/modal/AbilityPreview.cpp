#include "interface/modal/AbilityPreview.h"

#include "interface/Kit.h"
#include "interface/modal/Performer.h"

namespace vb {
namespace {

constexpr int kTicksToFirstPass = 30;
constexpr int kTicksBetweenPasses = 90;
constexpr double kFlightMs = 400;

void endWith(Sprite& shot, std::string_view clip)
{
    shot.play(clip, {.onComplete = [&shot] { shot.removeSelf(); }});
}

} // namespace

AbilityPreview::AbilityPreview(Kit& kit, AbilityId ability, std::optional<ShotLook> shot, Vector2D target, Room room)
    : Group(kit.platform.display), m_kit(kit), m_ability(ability), m_shot(std::move(shot)), m_target(target),
      m_room(room), m_performer(add<Performer>(kit.core.spriteManager, ability.creature))
{
    bookAnim(kTicksToFirstPass);
}

void AbilityPreview::bookAnim(int ticks)
{
    m_kit.core.scheduler.callLater(*this, ticks, [this] {
        m_performer.perform(
            m_ability, [this] { bookAnim(kTicksBetweenPasses); }, [this] { cast(); });
    });
}

void AbilityPreview::cast()
{
    if (!m_shot)
        return;
    Sprite& shot = add<Sprite>(m_kit.core.spriteManager, m_shot->graphics, "cast");
    shot.setPosition(m_shot->offset * Performer::kScale);
    shot.setScale(Performer::kScale);
    if (!m_shot->travelsFar)
        fitInRoom(shot);
    if (m_shot->isBehind)
        shot.toBack();
    shot.play("cast", {.onComplete = [this, &shot] { travel(shot); }});
}

// Drawn bigger in play around a creature that is smaller there, a blast would fill the popup. It shrinks about its
// middle, so that it still goes off around the creature. Every frame counts, since a blast's cloud and ring are widest
// at different moments.
void AbilityPreview::fitInRoom(Sprite& shot) const
{
    Bounds reach;
    for (const std::string_view clip : {"cast", "travel"}) {
        shot.play(clip);
        for (int frame = 1; frame <= shot.last(); ++frame) {
            shot.setFrame(frame);
            reach.include(shot.localBounds());
        }
    }
    const Vector2D middle = shot.position() + reach.centre() * Performer::kScale;
    const float halfWidth = reach.size().width / 2;
    const float scale =
        std::min({Performer::kScale, (m_room.right - middle.x) / halfWidth, (middle.x - m_room.left) / halfWidth});
    shot.setScale(scale);
    shot.setPosition(middle - reach.centre() * scale);
}

void AbilityPreview::travel(Sprite& shot)
{
    if (!m_shot->travelsFar)
        return endWith(shot, "travel");
    shot.play("travel");
    m_kit.platform.tweens.to(
        shot, {.time = kFlightMs, .x = m_target.x, .y = m_target.y, .onComplete = [&shot] { endWith(shot, "hit"); }});
}

} // namespace vb
