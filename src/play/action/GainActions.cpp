/*
 * Stores experience and mastery through Gains, and plays the experience and attack gains out on a
 * bar. For these, the old fraction is read before the update, since the bar runs from there to the
 * value that the update returns. The action then completes when the bar reports its end; the
 * defence gain completes at once.
 */
#include "play/action/GainActions.h"

#include "play/Arena.h"
#include "play/Playfield.h"
#include "services/GameCenter.h"

namespace vb {
namespace {

constexpr Vector2D kXpBarPlace{-10, 26};
constexpr Vector2D kMasteryBarPlace{0, 80};

/// A gain that was not stored leaves the bar where it is.
void playOut(ProgressBar& bar, double fill, std::optional<double> movement)
{
    // With a fill of 0.4 and no movement, both ends are 0.4 and the bar stands still.
    bar.setInitialPercentage(fill);
    bar.setEndPercentage(movement.value_or(fill));
    bar.show();
}

} // namespace

ProgressBar& GainAction::addBar(ProgressBar::Type type, std::optional<AbilityId> skill, int level, Vector2D at)
{
    // Runs when the bar reports a level, so the creature's own level follows the bar and not the
    // moment of storing.
    const auto cheer = [this] {
        m_machine.anim().play(m_machine.animList().win, {.next = std::string(m_machine.animList().idle)});
        m_machine.levelUp();
    };
    auto& bar = m_machine.field().gains.addBar(m_machine.overlay(), type, skill);
    bar.setPosition(at);
    bar.setInitialLevel(level);
    bar.setMachine(*this, {.levelUp = cheer, .actionComplete = [this] { complete(); }});
    return bar;
}

void GainAction::unlockAchievement(const std::string& id)
{
    m_machine.field().gains.unlockAchievement(id);
}

void GainXPAction::onBegin()
{
    Gains& creatures = m_machine.field().gains;
    ProgressBar& bar = addBar(ProgressBar::Type::Xp, std::nullopt, m_machine.data().lvl, kXpBarPlace);
    const double fill = creatures.progressOf(m_machine.id()).fraction;
    const auto movement = creatures.updateVbXp(m_machine.id(), m_xp);
    playOut(bar, fill, movement);
    // No text floats up for a gain that was not stored.
    if (movement)
        m_machine.floatText(fmt::format("+{}XP", m_xp));
}

void GainXPAction::onTerminate()
{
    // A creature already past this level asks for the achievement again after each gain. A forced
    // end skips both this and the callback.
    if (m_machine.data().lvl >= kVeteranLevel)
        unlockAchievement(veteranAchievement(m_machine.id()));
    m_onCelebrated();
}

void GainMaitriseAttackAction::onBegin()
{
    m_machine.standStill();
    const AbilityId attack = m_machine.data().currentAtk;
    ProgressBar& bar = addBar(ProgressBar::Type::Mastery, attack, m_machine.atk().lvl, kMasteryBarPlace);
    // At the top level no points are stored, and the bar is only shown full.
    if (m_machine.atk().lvl >= kMasteredLevel)
        return bar.showMax();
    Gains& creatures = m_machine.field().gains;
    const double fill = creatures.progressOf(attack).fraction;
    playOut(bar, fill, creatures.updateAbilityXp(attack, m_machine.arena().chapter()));
}

void GainMaitriseAttackAction::onTerminate()
{
    if (m_machine.atk().lvl >= kMasteredLevel && m_machine.data().currentAtk.number == 1)
        unlockAchievement(fmt::format("mastery_{}_atk1", m_machine.name()));
}

void GainMaitriseDefenseAction::onBegin()
{
    m_machine.field().gains.updateAbilityXp(m_machine.data().currentDef, 1);
    complete();
}

} // namespace vb
