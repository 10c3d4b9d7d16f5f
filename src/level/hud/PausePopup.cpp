/*
 * Builds the pause menu, the simple pause and the defeat screen from one private constructor that
 * lays down the panel. Each form collects its buttons in a `Choices` column, and `placeChoices`
 * sets them in rows below one another. Resuming just closes the popup. The ways out dismiss it and
 * trigger an application event, leaving it to the listeners to act.
 */
#include "level/hud/PausePopup.h"

#include "interface/Kit.h"

namespace vb {
namespace {

constexpr Placed kStain{"pause/miscbg.png", {510, 585}};
constexpr Placed kTopImage{"pause/topimage.png", {510, 135}};
constexpr Vector2D kFirstChoice{510, 310};
constexpr float kDefeatDrop = 10;
// The column runs from x 260 over a width of 500, which centres it on 510 like the buttons.
constexpr TextColumn kTitle{{260, 312}, 500};
constexpr float kPauseTitleSize = 50;
constexpr float kDefeatTextSize = 32;
constexpr double kSilenceMs = 100;

// The event is a pointer to a member of `AppEvents`, so the table can be a constant and is applied
// to the kit's events at the click.
struct WayOut {
    std::string_view picture;
    EventDispatcher<> AppEvents::*event;
};

constexpr std::array<WayOut, 3> kWaysOut{{
    {"btnrestart", &AppEvents::onRestartEvent},
    {"btnlevelselect", &AppEvents::onQuitEvent},
    {"btnbigbook", &AppEvents::onQuitToBigbookEvent},
}};

// Joins the reason and the creature's name into a translation key: `Caught` gives
// "defeat_poursuite_" plus the name. `AllDown` concerns no single creature, so its key has no
// name.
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
    // The menu fills rows 0 to 3, resume first. The simple form has resume alone in row 2, which
    // leaves the rows above it to the title.
    Choices choices{addChoice("btnresume", [this] { close(); })};
    if (form == Form::Menu) {
        addWaysOut(choices);
        placeChoices(choices, 0);
        addCloseButton();
    } else {
        placeChoices(choices, 2);
        addTitle(kit.core.i18n.getString("pause"), kPauseTitleSize);
    }
}

PausePopup::PausePopup(Kit& kit, const ScalingInfo& scaling_info, const Defeat& defeat) : PausePopup(kit, scaling_info)
{
    addMargin("defeat");
    addTitle(kit.core.i18n.getString(textIdOf(defeat)), kDefeatTextSize);
    Choices choices;
    addWaysOut(choices);
    placeChoices(choices, 1, kDefeatDrop);
    // The popup has stopped the sounds, so the music channel must be released before the defeat
    // music can be heard.
    kit.platform.timers.after(*this, kSilenceMs, [&kit] {
        kit.core.audio.setPaused(Audio::kMusicChannel, false);
        kit.audioManager.changePiste("music/lose", 0);
    });
}

Image* PausePopup::addChoice(std::string_view picture, Action action)
{
    Core& core = kit().core;
    Image* button = core.newLImageRect(sheet(), pathOf(fmt::format("pause/{}", picture)));
    if (button)
        core.touchInteraction.addButtonBehavior(*button, std::move(action));
    return button;
}

void PausePopup::addWaysOut(Choices& choices)
{
    // Capturing `way` by reference is sound because it points into the constant table, which
    // outlives the popup.
    for (const WayOut& way : kWaysOut)
        choices.push_back(addChoice(way.picture, [this, &way] {
            // Dismissed first, so the popup is already on its way out when the listeners of the
            // event run.
            dismiss();
            (kit().core.events.*way.event).trigger();
        }));
}

void PausePopup::placeChoices(const Choices& choices, int firstRow, float drop)
{
    // The row height comes from the first picture that loaded. With none there is nothing to
    // measure or place.
    const auto shown = std::ranges::find_if(choices, [](const Image* choice) { return choice != nullptr; });
    if (shown == choices.end())
        return;
    const float pitch = (*shown)->size().height; // One under another, as tall as their pictures.
    // With pictures 80 high, the defeat screen starts at 310 + 10 + 80 = 400, and its next rows
    // are at 480 and 560.
    Vector2D at = kFirstChoice + Vector2D{0, drop + pitch * static_cast<float>(firstRow)};
    for (Image* choice : choices) {
        if (choice)
            choice->setPosition(at);
        // Advances for a missing picture too, so the other buttons keep their rows.
        at.y += pitch;
    }
}

void PausePopup::addTitle(const std::string& text, float size)
{
    write(text, kTitle, {.fontStyle = kAcmeVB, .fontSize = size, .lineHeight = size, .color = kBlack, .centerY = true});
}

} // namespace vb
