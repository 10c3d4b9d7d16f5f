#include "utils/CenteredTextbox.h"

#include "platform/display/Display.h"
#include "platform/display/Text.h"

#include <stdexcept>

namespace vb {

CenteredTextbox::CenteredTextbox(Display& display, const std::string& text, Vector2D at, float maxWidth,
                                 const TextboxOptions& options)
    : Group(display), m_at(at), m_maxWidth(maxWidth), m_options(options)
{
    setText(text);
}

void CenteredTextbox::setText(const std::string& text)
{
    const TextStyle style{m_options.fontStyle, m_options.fontSize, m_options.color};
    const auto measure = [&](const std::string& line) { return display().fonts.measure(style.font, style.size, line); };

    m_text = text;
    removeChildren();
    float height = 0;
    for (std::string& line : wrapText(m_text, "<br>", m_maxWidth, measure)) {
        if (addText(std::move(line), style, {0, height}).width() > m_maxWidth)
            throw std::invalid_argument(
                "CenteredTextbox; One letter of specified string is too large for specified maxWidth.");
        height += m_options.lineHeight;
    }
    setPosition({m_at.x + m_maxWidth / 2, m_options.centerY ? m_at.y - height / 2 : m_at.y});
}

} // namespace vb
