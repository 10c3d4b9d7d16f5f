/*
 * Plays a pursuit frame by frame, deciding when to jump and how long to press. Each turn look
 * turns newly seen robots into forecast tracks, and a new track, a jump or a hit calls for a new
 * plan. choose then weighs running against jumping over the coming ticks, by imagining both
 * against those tracks. The chosen jump waits in m_next until its tick comes or a new plan
 * replaces it.
 */
#include "autoplay/campaign/Runner.h"

#include "autoplay/campaign/Tactician.h"

namespace vb {
namespace {

constexpr std::array kPresses{Chase::kTap, 4, Chase::kHold};

// A hit undoes three stomps, and the small price of a jump keeps the runner down when there is
// nothing to gain.
constexpr double kStompWorth = 1;
constexpr double kHitWorth = -3;
constexpr double kJumpWorth = -0.05;

constexpr int kTicksAhead = 70;
constexpr int kTicksToGather = 2; ///< Between a landing and the next press.
constexpr int kShakiness = 1;     ///< Ticks by which a press may be off.
constexpr int kMargin = 3;        ///< A jump is judged by how it would go so many ticks to either side.

/// Falls away to either side, and sums to 1.
double likelihoodOf(int error)
{
    constexpr double kPeak = kMargin + 1;
    // With a margin of 3 the weights are 1, 2, 3, 4, 3, 2 and 1 sixteenths.
    return (kPeak - std::abs(error)) / (kPeak * kPeak);
}

Bounds placed(const Bounds& box, float x, double altitude)
{
    const auto y = static_cast<float>(-altitude);
    return {box.xMin + x, box.yMin + y, box.xMax + x, box.yMax + y};
}

} // namespace

Runner::Runner(HeadlessGame& game)
    : m_game(game), m_chase(game), m_nerves(static_cast<std::uint32_t>(game.platform.clock.now()))
{
}

void Runner::takeTurn()
{
    const LevelPoursuite& level = m_chase.level();
    if (level.state() != StateId::Pursuit)
        return m_game.frame();
    look(level);
    const PersoPoursuite& runner = level.vbCourant();
    if (runner.jumpEnCours || runner.invincible) {
        m_mustThink = true;
        m_next.reset();
    }
    // The flag is read and cleared only on the ground, so a need to think that arises in mid-air
    // is kept until the landing.
    if (!runner.jumpEnCours && std::exchange(m_mustThink, false)) {
        m_next = choose(runner);
        if (m_next)
            m_next->tick += static_cast<int>(m_nerves() % (2 * kShakiness + 1)) - kShakiness;
    }
    // The shaken tick may already be past, in which case the press comes at once.
    if (m_next && m_next->tick <= now())
        m_chase.jump(std::exchange(m_next, {})->framesDown);
    else
        m_game.frame();
}

void Runner::look(const LevelPoursuite& level)
{
    // Must come first, as the loop below dereferences the handle of each sighting not yet sized
    // up.
    std::erase_if(m_sightings, [](const Sighting& each) { return !each.robot; });
    for (const auto* robot : level.machines().list<VaskTrackerPoursuite>())
        if (robot->position().x < level.screenSize().width &&
            std::ranges::none_of(m_sightings, [&](const Sighting& each) { return each.robot == robot; }))
            m_sightings.push_back({robot, now()});

    for (Sighting& sighting : m_sightings) {
        if (sighting.isSizedUp || now() < sighting.tick + kReactionFrames)
            continue;
        std::ranges::move(forecast(*sighting.robot, level), std::back_inserter(m_tracks));
        sighting.isSizedUp = m_mustThink = true;
    }
    std::erase_if(m_tracks, [this](const Track& track) {
        // Fragment tracks hold no robot, so only time can end them.
        return track.isFragment ? track.endTick() < now() : !track.robot || !track.robot->isAlive();
    });
}

// Works backwards from the horizon: being free at a tick is worth the best of running on and of each jump.
std::optional<Runner::Jump> Runner::choose(const PersoPoursuite& runner) const
{
    std::array<double, kTicksAhead> best{};
    const auto total = [&](const Outcome& outcome) {
        return outcome.worth + (outcome.tick - now() < kTicksAhead ? best[outcome.tick - now()] : 0);
    };
    // Each imagined jump serves several neighbouring ticks below, so it is worked out once: 3
    // presses by 70 ticks make 210 jumps.
    std::array<std::array<Outcome, kTicksAhead>, kPresses.size()> jumps;
    for (std::size_t press = 0; press < kPresses.size(); ++press)
        for (int ahead = 0; ahead < kTicksAhead; ++ahead)
            jumps[press][ahead] = imagineJump(runner, {now() + ahead, kPresses[press]});

    std::optional<Jump> first;
    // A stretch of running leads to a later tick, whose best must already be known.
    for (int ahead = kTicksAhead - 1; ahead >= 0; --ahead) {
        best[ahead] = total(imagineRun(runner, now() + ahead));
        for (std::size_t press = 0; press < kPresses.size(); ++press) {
            double worth = 0;
            // Near the edges the clamp piles the weights up: at tick 0 the jump from tick 0 counts
            // for 10 sixteenths.
            for (int error = -kMargin; error <= kMargin; ++error)
                worth += total(jumps[press][std::clamp(ahead + error, 0, kTicksAhead - 1)]) * likelihoodOf(error);
            if (worth > best[ahead]) {
                best[ahead] = worth;
                // Overwritten on the way back, so what remains is the earliest tick at which a
                // jump beats running. It stays empty if none does, and a tie goes to running.
                first = Jump{now() + ahead, kPresses[press]};
            }
        }
    }
    return first;
}

Runner::Outcome Runner::imagineRun(const PersoPoursuite& runner, int tick) const
{
    if (met(placed(runner.torso(PersoPoursuite::kBodyOffsetY), runner.position().x, 0), tick))
        return {kHitWorth, tick + PersoPoursuite::invincibleDuration};
    return {0, tick + 1};
}

Runner::Outcome Runner::imagineJump(const PersoPoursuite& runner, Jump jump) const
{
    const GameConfig& config = runner.course().config();
    const Bounds feet = runner.footStrip(PersoPoursuite::kBodyOffsetY);
    const Bounds torso = runner.torso(PersoPoursuite::kBodyOffsetY);
    const float x = runner.position().x;
    const Track* stomped = nullptr;
    Outcome outcome{kJumpWorth, jump.tick};
    Flight flight;
    for (flight.launch({config.sautInitial, config.sautBoost, config.hauteurSaut}); !flight.hasLanded();
         ++outcome.tick) {
        // The torso is tested before the feet, so touching with both is a hit. One stomp and then
        // a hit come to -0.05 + 1 - 3 = -2.05.
        if (met(placed(torso, x, flight.altitude), outcome.tick, stomped))
            return {outcome.worth + kHitWorth, outcome.tick + PersoPoursuite::invincibleDuration};
        const Track* underfoot = met(placed(feet, x, flight.altitude), outcome.tick, stomped);
        // Letting go ends the boost of the first leap only; a bounce rises to its own height
        // whatever the press.
        if (!stomped && outcome.tick == jump.tick + jump.framesDown)
            flight.rise.reset();
        flight.move(config);
        flight.steer(config);
        if (underfoot && !underfoot->isFragment) {
            // From here on this robot can neither hurt nor be stomped again, unless another is
            // stomped after it.
            stomped = underfoot;
            outcome.worth += kStompWorth;
            flight.launch({config.sautInitial, config.sautBoost, config.hauteurRebond});
        }
    }
    outcome.tick += kTicksToGather;
    return outcome;
}

const Track* Runner::met(const Bounds& box, int tick, const Track* except) const
{
    const auto found = std::ranges::find_if(
        m_tracks, [&](const Track& track) { return &track != except && track.touches(box, tick); });
    // Points into m_tracks, so it holds only until look next changes the list.
    return found == m_tracks.end() ? nullptr : &*found;
}

} // namespace vb
