#pragma once

#include "interface/Pictures.h"
#include "utils/CenteredTextbox.h"
#include "utils/ScalingInfo.h"

namespace vb {

struct Kit;

/// The frame of every dialog: a dimmed screen that swallows touches, and a sheet of paper that stays centred on it.
/// A popup is added to a group in the units of its ScalingInfo, shows at once, and closes itself.
class Popup : public Group {
public:
    /// The button at the top right, where there is one.
    const DisplayObject* closeButton() const { return m_closeButton; }

protected:
    using Action = std::function<void()>;

    /// How much of the game a popup holds up while it shows. Each does all that those before it do.
    enum class Hold {
        Touches,
        BackKey, ///< From here on it is also heard opening and closing.
        Play,
        Sound
    };

    static constexpr Color kInk{91, 65, 30};
    static constexpr std::string_view kPanel = "popupBG.png";

    Popup(Kit& kit, const ScalingInfo& scaling_info, Hold hold);

    /// Removes the popup, lets go of what it held, and then calls `onClosed`.
    void close();
    /// Removes the popup and leaves play, sound and the back key off: for leaving the screen.
    void dismiss();
    virtual void onClosed() {}

    Kit& kit() const { return m_kit; }
    /// The group that centres the layout on the screen.
    Group& sheet() { return m_sheet; }

    /// A picture of the popups' own folder.
    static std::string pathOf(std::string_view name);
    static Image& addPicture(Group& parent, const Placed& picture);
    Image& addPicture(const Placed& picture) { return addPicture(m_sheet, picture); }
    /// A picture drawn in the units of the sheet, as panels and margins are.
    static Image& addPictureInPlace(Group& parent, std::string_view name);
    Image& addPictureInPlace(std::string_view name) { return addPictureInPlace(m_sheet, name); }
    Image& addPanel(std::string_view name = kPanel) { return addPictureInPlace(name); }
    /// Where a picture of the sheet has its words written, and where it has one of its anchors.
    TextColumn columnOn(const Image& picture) const;
    Vector2D pointOn(const Image& picture, std::string_view anchor) const;
    /// The picture that frames the words on a plain panel.
    Image& addMargin(std::string_view name);
    /// Nothing for an empty name.
    Image* addHeader(std::string_view name);

    Image& addButton(const Placed& picture, Action action);
    void addCloseButton()
    {
        addCloseButton([this] { close(); });
    }
    void addCloseButton(Action action);
    Image& addCancelButton(Action action);
    Image& addConfirmButton(Action action);

    /// The popups' running text, centred vertically. It is a little smaller than `baseSize`, less so on small screens.
    TextboxOptions prose(float baseSize = 36) const;
    /// The same, enlarged for a few words that have the sheet to themselves.
    TextboxOptions largeProse(float baseSize = 36) const;
    /// The same at exactly that size.
    static TextboxOptions lettering(float size, Font font = kAcmeVB);

    static CenteredTextbox& write(Group& parent, const std::string& text, const TextColumn& column,
                                  const TextboxOptions& options);
    CenteredTextbox& write(const std::string& text, const TextColumn& column, const TextboxOptions& options)
    {
        return write(m_sheet, text, column, options);
    }

private:
    Kit& m_kit;
    Hold m_hold;
    ScalingInfo m_scaling_info;
    Group& m_sheet;
    DisplayObject* m_closeButton = nullptr;
};

} // namespace vb
