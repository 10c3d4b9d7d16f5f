/*
 * Holds a black screen with an animation between two screens, while the other scenes are purged
 * and the tick clock restarts. `enter` does the work and then calls `wait`, which subclasses
 * override to choose how the stop ends; `endLoading` moves on.
 */
#include "ecran/Loading.h"

namespace vb {
namespace {

constexpr Size kDesign{1024, 500};
constexpr double kWaitMs = 500;

} // namespace

Loading::Loading(Kit& kit, SceneParams params) : MenuScene(kit, kDesign), m_params(std::move(params))
{
    m_group.addRectangle(m_scalingInfo.screen(), kBlack);
}

void Loading::enter()
{
    // The callback is optional.
    if (m_params.onLoading)
        m_params.onLoading();
    Core& core = m_kit.core;
    core.run.androidKeyActive = false;
    core.platform.scenes.purgeOthers();
    core.scheduler.restart();

    m_fiole = m_group.add<Sprite>(core.spriteManager, "fx_loading", "idle");
    m_fiole->setPosition(centre());
    wait(*m_fiole);
}

void Loading::exit()
{
    m_fiole->removeSelf();
}

void Loading::wait(Sprite& /*fiole*/)
{
    waitAtMost(kWaitMs);
}

void Loading::waitAtMost(double milliseconds)
{
    m_timer = m_kit.platform.timers.after(*this, milliseconds, [this] { endLoading(); });
}

void Loading::endLoading()
{
    // A subclass may end the stop early; a timer left running would start the transition twice.
    m_timer.cancel();
    m_kit.transition.toScreen(m_params.ecran, m_params);
}

} // namespace vb
