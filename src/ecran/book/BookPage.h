#pragma once

#include "interface/Kit.h"

namespace vb {

constexpr Color kBookInk{74, 50, 28};

/// Something written in the big book: it fades in when it is made, and out when it is replaced.
class BookPage : public Group {
public:
    /// Fades out, deaf to touches, and then removes itself.
    void destroy();

protected:
    /// The sheets and the journal are laid out for this height, and stand on the bottom of the screen.
    static constexpr float kLayoutHeight = 768;

    BookPage(Kit& kit, const ScalingInfo& scalingInfo);

    /// The behaviour ends when the page starts to fade out.
    void makeButton(DisplayObject& object, TouchInteraction::Action action);

    std::string textOf(std::string_view id) const { return m_kit.core.i18n.getString(id); }

    Kit& m_kit;
    const ScalingInfo m_scalingInfo;

private:
    std::vector<Handle<DisplayObject>> m_buttons;
    Ticket m_fade;
};

/// The path of one of the book's pictures.
std::string bookPicture(std::string_view name);

} // namespace vb
