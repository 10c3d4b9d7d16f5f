/*
 * Introduces a creature with its name, its statistics as numbers and bars, and a performer that
 * keeps showing moves. The constructor lays out the sheet and books the first move; from then on
 * `startAnims` plays one at random and has `bookMove` schedule the next, so the chain lasts as
 * long as each move books its successor.
 */
#include "interface/modal/NewVaskBimble.h"

#include "interface/Kit.h"
#include "interface/SegmentBar.h"
#include "interface/modal/Performer.h"
#include "utils/FigureAnchors.h"

namespace vb {
namespace {

// Far enough left that a cast at arm's length stops short of the statistics.
constexpr TextColumn kName{{390, 345}, 440};
constexpr float kNameSize = 108;
constexpr TextColumn kJoins{{493, 395}, 234};
constexpr float kTextSize = 32;
constexpr float kValueX = 565;
constexpr float kBarX = 675;
constexpr int kTicksToFirstMove = 60;
constexpr int kTicksBetweenMoves = 90;

struct StatisticRow {
    Placed icon;
    // A pointer to member, so that a row reads the same statistic from the creature and from the
    // best.
    double Statistics::*statistic;
};

constexpr std::array<StatisticRow, 3> kRows{{
    {{"icon_life.png", {510, 445}}, &Statistics::hp_value},
    {{"icon_speed.png", {510, 493}}, &Statistics::spd_value},
    {{"icon_str.png", {510, 541}}, &Statistics::str_value},
}};

} // namespace

NewVaskBimble::NewVaskBimble(Kit& kit, const ScalingInfo& scaling_info, CreatureId creature, std::string oldMusic)
    : UnlockPopup(kit, scaling_info, "modal_unlock_vb_new", std::move(oldMusic)), m_creature(creature),
      m_performer(sheet().add<Performer>(kit.core.spriteManager, creature))
{
    const I18N& i18n = kit.core.i18n;
    const Image& margin = addMargin(fmt::format("welcome_{}", keysOf(creature).name));
    m_performer.setPosition(pointOn(margin, anchor::stage));
    // The performer joined the sheet in the initialiser list, before the margin picture, which
    // would otherwise cover it.
    m_performer.toFront();
    write(i18n.getString(keysOf(creature).id), kName, lettering(kNameSize, kJimNightshade));
    write(i18n.getString("modal_unlock_vb_join"), kJoins, lettering(kTextSize));
    addStatistics();
    bookMove(kTicksToFirstMove);
}

void NewVaskBimble::addStatistics()
{
    const VbDataController& creatures = kit().data.vbDataController;
    const Statistics& own = creatures.VB_DATA(m_creature);
    const Statistics best = creatures.bimbles().bestAtLevel(Bimbles::kFewestLevels);
    for (const auto& [icon, statistic] : kRows) {
        addSharedImage(sheet(), icon);
        sheet().addText(fmt::format("{:02}", own.*statistic), {kAcmeVB, kTextSize, kInk}, {kValueX, icon.at.y});
        // A creature with 15 where the best has 20 gets a ratio of 0.75, which lights eight lamps
        // of ten.
        sheet().add<SegmentBar>(own.*statistic / best.*statistic).setPosition({kBarX, icon.at.y});
    }
}

void NewVaskBimble::bookMove(int ticks)
{
    kit().core.scheduler.callLater(*this, ticks, [this] { startAnims(); });
}

// The walk and the cheer lie at the two ends of the draw, and so come half as often as each ability.
void NewVaskBimble::startAnims()
{
    const auto abilities = abilitiesOf(m_creature);
    // With four abilities the draw is scaled to 5 and rounded: below 0.1 gives 0, the walk; from
    // 0.9 gives 5, the cheer; each ability takes 0.2 in between.
    const auto move = static_cast<std::size_t>(std::lround(kit().platform.random.fraction() * (abilities.size() + 1)));
    const auto bookNext = [this] { bookMove(kTicksBetweenMoves); };
    if (move == 0) {
        m_performer.play("walk");
        // The walk is played without a cue, so the wait for the next move counts from its start;
        // the other moves book from their cue.
        bookNext();
    } else if (move <= abilities.size()) {
        // Shifted by one because 0 stands for the walk.
        m_performer.perform(abilities[move - 1], bookNext);
    } else {
        m_performer.finishWith("win", bookNext);
    }
}

} // namespace vb
