/*
 * Times two parts of a frame over the same crowd of sprites: advancing the game, and turning the
 * display into quads. Each benchmark builds its own Crowd before its loop, so the setup is not
 * timed.
 */
#include "autoplay/HeadlessGame.h"

#include <benchmark/benchmark.h>

namespace vb {
namespace {

constexpr int kSprites = 200;

/// A stage full of creatures running out of step, each of 15 layers or so.
struct Crowd : TemporaryDirectory, HeadlessGame {
    // TemporaryDirectory must stay the first base, as path() is used to build the second.
    Crowd() : HeadlessGame(path())
    {
        for (int i = 0; i < kSprites; ++i) {
            // Each sprite starts one frame further on than the one before.
            auto& sprite =
                platform.display.stage.add<Sprite>(game.core.spriteManager, "crunch", "run", PlayOptions{.frame = i});
            sprite.setPosition(Vector2D{5, 3.5F} * static_cast<float>(i));
        }
        game.core.scheduler.start();
        frames(2);
    }
};

void tickOfPlayingSprites(benchmark::State& state)
{
    Crowd crowd;
    for ([[maybe_unused]] auto run : state)
        crowd.frame();
    state.counters["layers"] = static_cast<double>(crowd.findAll<Sprite>().front()->children().size());
}
BENCHMARK(tickOfPlayingSprites)->Unit(benchmark::kMillisecond);

void treeToQuads(benchmark::State& state)
{
    Crowd crowd;
    DrawList quads;
    for ([[maybe_unused]] auto run : state) {
        crowd.platform.display.draw(quads);
        // Keeps the compiler from dropping quads that nothing else reads.
        benchmark::DoNotOptimize(quads.data());
    }
    state.counters["quads"] = static_cast<double>(quads.size());
}
BENCHMARK(treeToQuads)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vb
