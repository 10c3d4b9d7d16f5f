#include "level/bataille/Gadgets.h"

#include "interface/Kit.h"
#include "play/Playfield.h"
#include "play/machine/VaskTracker.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vb {
namespace {

constexpr Color kIce{0, 255, 255};
constexpr float kFlashAlpha = 0.5F;
constexpr double kFadeMs = 400;
constexpr int kTicksBetweenRobots = 3;
/// Of a gadget's effect, squeezed under the header.
constexpr float kSmallestDrop = 0.25F;
constexpr float kRoomUnderHeader = 6;

/// How the drop of a gadget's effect fits under the header.
struct Fit {
    int firstFrame = 1;
    float scale = 1;
    float drop = 0; ///< How much lower it is drawn, in the units of the figure's overlay.
};

/// Each frame of the clip, in the units of the figure's overlay.
std::vector<Bounds> framesOf(Sprite& effect, std::string_view clip)
{
    effect.play(clip);
    effect.stop();
    std::vector<Bounds> frames;
    for (int frame = 1; frame <= effect.last(); ++frame) {
        effect.setFrame(frame);
        frames.push_back(effect.toParent()(effect.localBounds()));
    }
    return frames;
}

/// A drop from the sky would pass behind whatever of the header stands over the robot. There the drop starts lower,
/// at the first frame that is clear of the header. Where even the second half of the fall is not, the effect is drawn
/// smaller round the spot where it lands, so that it starts just under the header; and on a tall robot whose head is
/// behind the header, it also lands lower.
Fit fitUnder(const Group& header, Sprite& effect, std::string_view fall, std::string_view burst)
{
    const std::vector<Bounds> falling = framesOf(effect, fall);
    const std::vector<Bounds> bursting = framesOf(effect, burst);

    const Transform fromScreen = effect.parent()->toScreen().inverse();
    std::vector<Bounds> controls;
    for (const auto& control : header.children())
        if (control->isVisible)
            controls.push_back(fromScreen(control->contentBounds()));
    const auto ceilingOver = [&controls](const Bounds& frame) {
        float ceiling = std::numeric_limits<float>::lowest();
        for (const Bounds& control : controls)
            if (control.xMax > frame.xMin && control.xMin < frame.xMax)
                ceiling = std::max(ceiling, control.yMax + kRoomUnderHeader);
        return ceiling;
    };

    const auto lastStart = static_cast<int>(falling.size() + 1) / 2;
    const auto shownFrom = [&](int first) {
        std::vector<Bounds> shown(falling.begin() + first - 1, falling.end());
        shown.insert(shown.end(), bursting.begin(), bursting.end());
        return shown;
    };
    for (int first = 1; first <= lastStart; ++first)
        if (std::ranges::all_of(shownFrom(first),
                                [&](const Bounds& frame) { return frame.yMin >= ceilingOver(frame); }))
            return {.firstFrame = first};

    const float landing = falling.back().centre().y;
    const std::vector<Bounds> shown = shownFrom(lastStart);
    float scale = 1;
    for (const Bounds& frame : shown)
        if (frame.yMin < landing)
            scale = std::min(scale, (landing - ceilingOver(frame)) / (landing - frame.yMin));
    scale = std::max(scale, kSmallestDrop);
    float lower = 0;
    for (const Bounds& frame : shown)
        lower = std::max(lower, ceilingOver(frame) - (landing + scale * (frame.yMin - landing)));
    return {.firstFrame = lastStart, .scale = scale, .drop = landing * (1 - scale) + lower};
}

} // namespace

bool Gadgets::createGadget(GadgetId gadget, const Group& header)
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
        reachInTurn(robots, description.effect, header);
    });
    return true;
}

void Gadgets::reachInTurn(Robots robots, const EffectRecord& effect, const Group& header)
{
    if (robots.empty())
        return;
    if (robots.front() && robots.front()->isAlive())
        applyGadgetOnVT(*robots.front(), effect, header);
    robots.erase(robots.begin());
    m_field.scheduler.callLater(*this, kTicksBetweenRobots,
                                [this, robots, &effect, &header] { reachInTurn(robots, effect, header); });
}

void Gadgets::applyGadgetOnVT(VaskTracker& robot, const EffectRecord& effect, const Group& header)
{
    auto& gadgetFX = robot.overlay().add<Sprite>(m_field.sprites, "fx_" + effect.id, "build_start");
    gadgetFX.setScale(robot.kind().fxScale);
    const Fit fit = fitUnder(header, gadgetFX, "build_start", "build_end");
    gadgetFX.setScale(robot.kind().fxScale * fit.scale);
    gadgetFX.y = fit.drop;
    const auto takeEffect = [&robot, &gadgetFX, &effect] {
        robot.effects().cleanAllEffects();
        robot.receiveEffect({.effect = effect});
        gadgetFX.play("build_end", {.onComplete = [&gadgetFX] { gadgetFX.removeSelf(); }});
    };
    gadgetFX.play("build_start", {.onComplete = takeEffect, .frame = fit.firstFrame});
}

} // namespace vb
