#include "autoplay/Fight.h"

#include <benchmark/benchmark.h>

namespace vb {
namespace {

constexpr std::array kKinds{"vt_1", "vt_2", "vt_4", "vt_6", "vt_8", "vt_10"};
constexpr int kFramesToCloseIn = 5 * kFramesPerSecond;

/// Three creatures in the thick of a crowd of robots. Nobody can fall, so the fight stays as busy as it began.
void frameOfAFight(benchmark::State& state)
{
    const TemporaryDirectory documents;
    HeadlessGame game(documents.path());
    Fight fight(game);
    fight.recruitAll();
    fight.openEmptyField();
    for (int i = 0; i < state.range(0); ++i)
        fight.place(kKinds[i % kKinds.size()], fight.level().layout().foodSpot(1 + i % 11, 1 + i % 7));

    const auto fighters = fight.level().field().machines.list<Personnage>();
    const auto playFrame = [&] {
        for (Personnage* fighter : fighters)
            fighter->gainHp(fighter->hp_value());
        game.frame();
    };
    for (int i = 0; i < kFramesToCloseIn; ++i)
        playFrame();
    double shots = 0;
    for ([[maybe_unused]] auto run : state) {
        playFrame();
        shots += static_cast<double>(fight.level().field().gameLayer.children().size() - fighters.size());
    }
    state.counters["shots"] = {shots, benchmark::Counter::kAvgIterations};
}

BENCHMARK(frameOfAFight)->Arg(12)->Arg(48)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace vb
