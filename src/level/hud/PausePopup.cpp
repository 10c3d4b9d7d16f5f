#include "level/hud/PausePopup.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr Placed kStain{"pause/miscbg.png", {510, 585}};
constexpr Placed kTopImage{"pause/topimage.png", {510, 135}};
constexpr Size kChoiceSize{295, 65};
constexpr float kChoiceX = 510;
constexpr float kDefeatDrop = 10;
constexpr TextColumn kTitle{{260, 312}, 500};
constexpr float kPauseTitleSize = 50;
constexpr float kDefeatTextSize = 32;
constexpr double kSilenceMs = 100;

constexpr float rowY(int row)
{
    return 310 + kChoiceSize.height * static_cast<float>(row);
}

struct WayOut {
    std::string_view picture;
    EventDispatcher<> AppEvents::*event;
};

constexpr std::array<WayOut, 3> kWaysOut{{
    {"btnrestart", &AppEvents::onRestartEvent},
    {"btnlevelselect", &AppEvents::onQuitEvent},
    {"btnbigbook", &AppEvents::onQuitToBigbookEvent},
}};

std::string textIdOf(const Defeat& defeat)
{
    const std::string name(keysOf(defeat.creature).name);
    switch (defeat.kind) {
    case Defeat::Kind::TimeUp:
        return "defeat_time_" + name;
    case Defeat::Kind::LinkedDown:
        return "defeat_ko_" + name;
    case Defeat::Kind::Caught:
        return "defeat_poursuite_" + name;
    case Defeat::Kind::AllDown:
        break;
    }
    return "defeat_allko";
}

} // namespace

PausePopup::PausePopup(Kit& kit, const ScalingInfo& scaling_info) : Popup(kit, scaling_info, Hold::Sound)
{
    addPanel();
    addPicture(kStain).blendMode = BlendMode::Multiply;
    addPicture(kTopImage);
}

PausePopup::PausePopup(Kit& kit, const ScalingInfo& scaling_info, Form form) : PausePopup(kit, scaling_info)
{
    addMargin("pause");
    addChoice("btnresume", rowY(form == Form::Menu ? 0 : 2), [this] { close(); });
    if (form == Form::Menu) {
        addWaysOut(rowY(1));
        addCloseButton();
    } else {
        addTitle(kit.core.i18n.getString("pause"), kPauseTitleSize);
    }
}

PausePopup::PausePopup(Kit& kit, const ScalingInfo& scaling_info, const Defeat& defeat) : PausePopup(kit, scaling_info)
{
    addMargin("defeat");
    addTitle(kit.core.i18n.getString(textIdOf(defeat)), kDefeatTextSize);
    addWaysOut(rowY(1) + kDefeatDrop);
    kit.platform.timers.after(*this, kSilenceMs, [&kit] {
        kit.core.audio.setPaused(Audio::kMusicChannel, false);
        kit.audioManager.changePiste("music/lose", 0);
    });
}

void PausePopup::addChoice(std::string_view picture, float y, Action action)
{
    Core& core = kit().core;
    if (Image* button = core.newLImageRect(sheet(), pathOf(fmt::format("pause/{}", picture)))) {
        button->setSize(kChoiceSize);
        button->setPosition({kChoiceX, y});
        core.touchInteraction.addButtonBehavior(*button, std::move(action));
    }
}

void PausePopup::addWaysOut(float firstY)
{
    float y = firstY;
    for (const WayOut& way : kWaysOut) {
        addChoice(way.picture, y, [this, &way] {
            dismiss();
            (kit().core.events.*way.event).trigger();
        });
        y += kChoiceSize.height;
    }
}

void PausePopup::addTitle(const std::string& text, float size)
{
    write(text, kTitle, {.fontStyle = kAcmeVB, .fontSize = size, .lineHeight = size, .color = kBlack, .centerY = true});
}

} // namespace vb
