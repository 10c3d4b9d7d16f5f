#include "level/bataille/Gadgets.h"

#include "interface/Kit.h"
#include "play/Playfield.h"
#include "play/machine/VaskTracker.h"

namespace vb {
namespace {

constexpr Color kIce{0, 255, 255};
constexpr float kFlashAlpha = 0.5F;
constexpr double kFadeMs = 400;
constexpr int kTicksBetweenRobots = 3;

} // namespace

bool Gadgets::createGadget(GadgetId gadget)
{
    Kit& kit = m_kit;
    const GadgetDescription& description = kit.data.dataAccessor.getItems().gadget(gadget);
    if (!kit.purse.add(-description.activation_cost))
        return false;
    kit.audioManager.playSFX(fmt::format("sfx/gadget_{}", numberOf(gadget)));

    const auto up = m_field.machines.listAlive<VaskTracker>();
    Rectangle& flash = m_hudLayer.addRectangle(kit.platform.display.contentBounds(),
                                               gadget == GadgetId::Stunner ? kIce : m_flash.color, kFlashAlpha);
    kit.core.scheduler.callLater(*this, m_flash.ticks, [&, this, robots = Robots(up.begin(), up.end())] {
        kit.platform.tweens.to(flash, {.time = kFadeMs, .alpha = 0, .onComplete = [&flash] { flash.removeSelf(); }});
        reachInTurn(robots, description.effect);
    });
    return true;
}

void Gadgets::reachInTurn(Robots robots, const EffectRecord& effect)
{
    if (robots.empty())
        return;
    if (robots.front() && robots.front()->isAlive())
        applyGadgetOnVT(*robots.front(), effect);
    robots.erase(robots.begin());
    m_field.scheduler.callLater(*this, kTicksBetweenRobots, [this, robots, &effect] { reachInTurn(robots, effect); });
}

void Gadgets::applyGadgetOnVT(VaskTracker& robot, const EffectRecord& effect)
{
    auto& gadgetFX = robot.overlay().add<Sprite>(m_field.sprites, "fx_" + effect.id, "build_start");
    gadgetFX.setScale(robot.kind().fxScale);
    const auto takeEffect = [&robot, &gadgetFX, &effect] {
        robot.effects().cleanAllEffects();
        robot.receiveEffect({.effect = effect});
        gadgetFX.play("build_end", {.onComplete = [&gadgetFX] { gadgetFX.removeSelf(); }});
    };
    gadgetFX.play("build_start", {.onComplete = takeEffect});
}

} // namespace vb
