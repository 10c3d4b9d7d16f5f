/*
 * Builds what popups share: a dimmed backdrop that stops touches, a sheet for the contents, and
 * helpers that place pictures, buttons and text. The `Hold` level decides how much of the game is
 * held meanwhile. The constructor takes these holds and `close` gives them back, while `dismiss`
 * gives back only a part.
 */
#include "interface/modal/Popup.h"

#include "interface/Kit.h"
#include "utils/FigureAnchors.h"

namespace vb {
namespace {

constexpr float kDimAlpha = 0.7F;
constexpr Vector2D kHeaderPlace{510, 191};
constexpr Placed kClose{"btnClose.png", {842, 215}};
constexpr Placed kCancel{"p1_btncancel.png", {428, 555}};
constexpr Placed kConfirm{"p1_btnconfirm.png", {615, 574}};
constexpr float kLeading = 4;
constexpr float kEnlargement = 1.2F;

} // namespace

Popup::Popup(Kit& kit, const ScalingInfo& scaling_info, Hold hold)
    : Group(kit.platform.display), m_kit(kit), m_hold(hold), m_scaling_info(scaling_info),
      m_sheet(addGroup(scaling_info.halfGap()))
{
    Core& core = kit.core;
    Rectangle& hideout = addRectangle(scaling_info.screen(), kBlack, kDimAlpha);
    // The sheet was added in the initialiser list, so the backdrop would otherwise lie over the
    // contents.
    hideout.toBack();
    core.touchInteraction.stopTouchEventPropagation(hideout);
    core.touchInteraction.cancelPress(); // Or a button held down beneath the popup would fire when it is let go.

    // Levels are compared by order, so a stronger hold takes on the weaker ones too; `Hold` must
    // keep its values in that order.
    if (hold >= Hold::Play)
        core.events.onPauseEvent.trigger();
    if (hold >= Hold::Sound)
        core.audio.setAllPaused(true);
    if (hold >= Hold::BackKey) {
        core.run.androidKeyActive = false;
        core.run.androidKeyActive.hold(*this);
        kit.audioManager.playSFX("sfx/popup_open");
    }
}

void Popup::close()
{
    Core& core = m_kit.core;
    // Comes first because it releases the back key's hold before the flag is set again. Members
    // are still read afterwards, so `removeSelf` must not destroy the popup on the spot.
    dismiss();
    if (m_hold >= Hold::BackKey)
        core.run.androidKeyActive = true;
    if (m_hold >= Hold::Sound)
        core.audio.setAllPaused(false);
    if (m_hold >= Hold::Play)
        core.events.onResumeEvent.trigger();
    // Last, so that if the callback opens another popup, the pause of that one is not undone by
    // this one's resume.
    onClosed();
}

// By itself this neither resumes play and sound nor calls `onClosed`; whoever uses it instead of
// `close` takes that on.
void Popup::dismiss()
{
    if (m_hold >= Hold::BackKey) {
        m_kit.core.run.androidKeyActive.release(*this);
        m_kit.audioManager.playSFX("sfx/popup_close");
    }
    removeSelf();
}

std::string Popup::pathOf(std::string_view name)
{
    return fmt::format("graphics/modal_stuff/{}", name);
}

Image& Popup::addPicture(Group& parent, const Placed& picture)
{
    return parent.addPictureAt(pathOf(picture.name), picture.at);
}

Image& Popup::addPictureInPlace(Group& parent, std::string_view name)
{
    return vb::addPictureInPlace(parent, pathOf(name));
}

TextColumn Popup::columnOn(const Image& picture) const
{
    return columnOf(readPictureAnchors(m_kit.platform.display.textures, picture.path()), picture.position());
}

Vector2D Popup::pointOn(const Image& picture, std::string_view anchor) const
{
    // Anchors are offsets from the picture's position: for a picture at (510, 191), an anchor at
    // (10, -20) gives (520, 171). A scale set on the picture is not taken into account.
    return picture.position() + readPictureAnchors(m_kit.platform.display.textures, picture.path()).point(anchor);
}

Image& Popup::addMargin(std::string_view name)
{
    return addPictureInPlace(fmt::format("margin/{}.png", name));
}

Image* Popup::addHeader(std::string_view name)
{
    // An empty name means no header, and the caller gets null.
    return name.empty() ? nullptr : &addPicture({fmt::format("popup/header_{}.png", name), kHeaderPlace});
}

Image& Popup::addButton(const Placed& picture, Action action)
{
    Image& button = addPicture(picture);
    m_kit.core.touchInteraction.addButtonBehavior(button, std::move(action));
    return button;
}

void Popup::addCloseButton(Action action)
{
    // Remembered in a member, which a second call would point at the newer button.
    m_closeButton = &addButton(kClose, std::move(action));
}

Image& Popup::addCancelButton(Action action)
{
    return addButton(kCancel, std::move(action));
}

Image& Popup::addConfirmButton(Action action)
{
    return addButton(kConfirm, std::move(action));
}

TextboxOptions Popup::prose(float baseSize) const
{
    return lettering(m_scaling_info.textSize(baseSize));
}

TextboxOptions Popup::largeProse(float baseSize) const
{
    return lettering(kEnlargement * m_scaling_info.textSize(baseSize));
}

TextboxOptions Popup::lettering(float size, Font font)
{
    return {.fontStyle = font, .fontSize = size, .lineHeight = size + kLeading, .color = kInk, .centerY = true};
}

CenteredTextbox& Popup::write(Group& parent, const std::string& text, const TextColumn& column,
                              const TextboxOptions& options)
{
    return parent.add<CenteredTextbox>(text, column.at, column.width, options);
}

} // namespace vb
