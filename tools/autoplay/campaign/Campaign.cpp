/*
 * Plays the whole map in order as a bot and reports whether the game can be finished. For each
 * node, playFirstTime shops, optionally tries the level untouched, then plays it until won or out
 * of attempts; the first node not won ends the run. A completionist run goes on to master attacks,
 * try every gadget and replay for missing gears. Levels are entered through attempt, which starts
 * from the map and returns to it. Problems gather in m_shortfalls, and report turns them into the
 * final result.
 */
#include "autoplay/campaign/Campaign.h"

namespace vb {
namespace {

using enum CreatureId;

// Tries at a node on its first visit, not counting the idle one. The first is thrifty, the others
// lavish.
constexpr int kMostAttempts = 3;
// Bounds each replay loop separately, not the campaign as a whole, so that a goal out of reach
// cannot keep the bot playing forever.
constexpr int kMostReplays = 60;
constexpr std::size_t kAchievementCount = 32;

/// Kept back from shopping for each chapter reached, to pay for gadgets.
constexpr int kReserve = 25;

/// A battle that any choice of abilities wins, and that gives mastery quickly.
constexpr LevelId kTrainingGround{3, 1};

/// In the order of buying. Buying equips, so a campaign plays with every ability in turn.
constexpr std::array kWishList{
    AbilityId::attack(Crunch, 2), AbilityId::attack(Barka, 2),   AbilityId::attack(Ooble, 2),
    AbilityId::defence(Barka, 2), AbilityId::defence(Crunch, 2), AbilityId::attack(Crunch, 3),
    AbilityId::attack(Barka, 3),  AbilityId::attack(Ooble, 3),   AbilityId::attack(Barka, 4),
    AbilityId::attack(Ooble, 4),  AbilityId::attack(Crunch, 4),
};

// The names must stand in the order of Verdict's values, as the value is the index. One beyond the
// table throws std::out_of_range.
std::string_view nameOf(Verdict verdict)
{
    return std::array{"stalled", "won", "lost"}.at(static_cast<std::size_t>(verdict));
}

std::vector<AbilityId> forEveryone(AbilityKind kind, int number)
{
    return {{Crunch, kind, number}, {Barka, kind, number}, {Ooble, kind, number}};
}

} // namespace

// The game is built from m_options and m_newDocuments, so both must be declared before m_game in
// the class: members are initialised in that order, whatever the order here. An empty documents
// path means a folder of the campaign's own.
Campaign::Campaign(CampaignOptions options)
    : m_options(std::move(options)), m_game(m_options.documents.empty() ? m_newDocuments.path() : m_options.documents,
                                            m_options.device, m_options.seed),
      m_data(m_game.game.data), m_traveller(m_game)
{
}

bool Campaign::run()
{
    m_game.game.start();
    m_traveller.reachMap();
    fmt::print("level  mode      attempts  seconds  gears  health  balance{}\n", m_options.idle ? "  idle" : "");
    // all_of stops at the first node that is not won, so later nodes are not tried and the
    // completionist part is skipped. The report still follows.
    const bool isFinished =
        std::ranges::all_of(allNodes(), [this](const MapNode& node) { return playFirstTime(node); });
    if (isFinished && m_options.completionist) {
        masterEveryAttack();
        showOff();
        for (const MapNode& node : allNodes())
            perfect(node);
    }
    return report();
}

bool Campaign::playFirstTime(const MapNode& node)
{
    shop();
    std::string untouched;
    if (m_options.idle) {
        const Attempt idle = attempt(node.id, std::nullopt);
        untouched = fmt::format("  {} after {} s", nameOf(idle.verdict), idle.seconds);
        // A level that wins without a touch is a shortfall, except a fight in chapter 1. A
        // survival in chapter 1 still counts as one.
        if (idle.isWon() && (node.type != LevelType::Fight || node.id.chapter > 1))
            m_shortfalls.push_back(fmt::format("{} wins itself", node.id.dashed()));
    }
    // Starts undecided even if the idle try won, so the level is played by the bot at least once.
    Attempt last;
    int attempts = 0;
    for (; !last.isWon() && attempts < kMostAttempts; ++attempts)
        last = attempt(node.id, attempts == 0 ? Spending::Thrifty : Spending::Lavish);
    fmt::print("{:<6} {:<9} {:>8} {:>8} {:>6} {:>6}% {:>8}{}\n", node.id.dashed(), nameOf(node.type), attempts,
               last.seconds, gearsOf(node.id), last.health, m_data.dataAccessor.getSynapses(), untouched);
    return last.isWon();
}

Attempt Campaign::attempt(LevelId level, std::optional<Spending> spending)
{
    m_traveller.enterLevel(level);
    const Attempt result = playLevel(m_game, spending);
    m_traveller.settleOnMap();
    // Keeps the log from growing over a long campaign. Only the lines go; missingAssets stays, as
    // report needs it at the end.
    m_game.backend.log().lines.clear();
    return result;
}

void Campaign::shop()
{
    const VbDataController& creatures = m_data.vbDataController;
    // Only the first wish not yet bought is considered. While its creature is not owned nothing is
    // bought, even if a later wish could be, which keeps the buying order; and one call buys at
    // most one ability.
    const auto wish =
        std::ranges::find_if(kWishList, [&](AbilityId each) { return creatures.findLevelAbility(each) == 0; });
    if (wish == kWishList.end() || !creatures.isOwned(wish->creature))
        return;
    // With the last level in chapter 3, 75 synapses are held back, so an ability costing 100 is
    // bought from a balance of 175.
    const int reserve = kReserve * m_data.dataAccessor.getLastLevelId()->chapter;
    if (m_data.dataAccessor.getSynapses() >= creatures.bimbles().unlockCost(*wish) + reserve) {
        equip({*wish});
        fmt::print("       buys {}\n", wish->key());
    }
}

// The first attacks come last: their achievements are won at a celebration in which they are already mastered.
void Campaign::masterEveryAttack()
{
    const VbDataController& creatures = m_data.vbDataController;
    for (const int number : {4, 3, 2, 1}) {
        const auto attacks = forEveryone(AbilityKind::Attack, number);
        const auto isMastered = [&](AbilityId attack) { return creatures.findLevelAbility(attack) >= kMasteredLevel; };
        equip(attacks);
        // Ends as soon as all three attacks are mastered, or at the cap. Mastery is looked up
        // again before each replay.
        for (int replays = 0; replays < kMostReplays && !std::ranges::all_of(attacks, isMastered); ++replays)
            attempt(kTrainingGround, Spending::Thrifty);
    }
    // The loop above stops right at the win that masters the last attack, so the celebration with
    // the first attacks already mastered takes one more win.
    attempt(kTrainingGround, Spending::Thrifty);
}

/// Wins with the fourth attacks, the second defences and every gadget.
void Campaign::showOff()
{
    equip(forEveryone(AbilityKind::Attack, 4));
    equip(forEveryone(AbilityKind::Defence, 2));
    attempt(kTrainingGround, Spending::TryEverything);
    // Sets the abilities that perfect then replays with, since it equips nothing itself.
    equip({AbilityId::attack(Crunch, 3), AbilityId::attack(Ooble, 3), AbilityId::defence(Ooble, 1)});
}

void Campaign::perfect(const MapNode& node)
{
    int replays = 0;
    // The best result is read again after each replay. A node that already has three gears is not
    // replayed and prints nothing.
    for (; gearsOf(node.id) < 3 && replays < kMostReplays; ++replays)
        attempt(node.id, Spending::Lavish);
    if (replays > 0)
        fmt::print("{:<6} {} gears after {} more\n", node.id.dashed(), gearsOf(node.id), replays);
    if (gearsOf(node.id) < 3)
        m_shortfalls.push_back(fmt::format("{} lacks a gear", node.id.dashed()));
}

/// Earns first what the locked ones cost.
void Campaign::equip(const std::vector<AbilityId>& abilities)
{
    // Abilities already unlocked add nothing: with two locked ones at 40 and 60 and a third
    // unlocked, the price is 100. The training ground is replayed until the balance reaches the
    // sum, because the traveller buys them in one go.
    int price = 0;
    for (const AbilityId ability : abilities)
        if (m_data.vbDataController.findLevelAbility(ability) == 0)
            price += m_data.vbDataController.bimbles().unlockCost(ability);
    for (int replays = 0; replays < kMostReplays && m_data.dataAccessor.getSynapses() < price; ++replays)
        attempt(kTrainingGround, Spending::Thrifty);
    m_traveller.equip(abilities);
}

std::vector<MapNode> Campaign::allNodes() const
{
    std::vector<MapNode> nodes;
    // Chapters count from 1 up to and including kChapterCount. The order matters, since run plays
    // the nodes as listed here.
    for (int chapter = 1; chapter <= GameMap::kChapterCount; ++chapter)
        std::ranges::copy(m_data.gameMap.chapter(chapter), std::back_inserter(nodes));
    return nodes;
}

int Campaign::gearsOf(LevelId level) const
{
    // A level without a record reads as a default LevelRecord, so callers need not check for one.
    return m_data.dataAccessor.getLevel(level).value_or(LevelRecord{}).best;
}

bool Campaign::report()
{
    const auto nodes = allNodes();
    const auto won = std::ranges::count_if(nodes, [this](const MapNode& node) { return gearsOf(node.id) > 0; });
    const std::size_t achievements = m_data.dataAccessor.getAllAchievements().size();
    // Has to come before the shortfalls are printed and tested below, so that a missing asset is
    // listed and fails the campaign even when every level is won.
    for (const std::string& asset : m_game.backend.log().missingAssets)
        m_shortfalls.push_back("missing " + asset);
    for (const std::string& shortfall : m_shortfalls)
        fmt::print("{}\n", shortfall);
    fmt::print("won {}/{}, achievements {}/{}\n", won, nodes.size(), achievements, kAchievementCount);
    // Achievements decide the result only in a completionist run; otherwise their count is just
    // printed.
    return m_shortfalls.empty() && won == std::ssize(nodes) &&
           (!m_options.completionist || achievements == kAchievementCount);
}

} // namespace vb
