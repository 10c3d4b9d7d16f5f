#include "utils/CenteredTextbox.h"

#include "platform/display/Display.h"
#include "platform/display/Text.h"
#include "utils/FigureAnchors.h"

#include <stdexcept>

namespace vb {
namespace {

constexpr std::string_view kLineBreak = "<br>";

using Measure = std::function<float(const std::string&)>;

/// Where the text's last character begins, a character being a whole one of several bytes.
std::size_t lastCharacterStart(std::string_view text)
{
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xc0) == 0x80)
        --start;
    return start;
}

/// The text's very last character stays on its line even when it overflows, so that a text that only just fails to
/// fit keeps its shape instead of sending its last word down alone.
std::vector<std::string> wrapKeepingLastCharacter(std::string_view text, float maxWidth, const Measure& measure)
{
    const auto lastBreak = text.rfind(kLineBreak);
    const std::size_t paragraph = lastBreak == std::string_view::npos ? 0 : lastBreak + kLineBreak.size();
    if (paragraph == text.size())
        return wrapText(text, kLineBreak, maxWidth, measure);

    const std::size_t last = lastCharacterStart(text);
    std::vector<std::string> lines;
    if (last > 0)
        lines = wrapText(text.substr(0, last), kLineBreak, maxWidth, measure);
    for (const std::string& line : lines)
        if (measure(line) > maxWidth)
            throw std::invalid_argument(
                "CenteredTextbox; One letter of specified string is too large for specified maxWidth.");
    if (last == paragraph)
        lines.emplace_back(); // The last paragraph is that one character.
    lines.back() += text.substr(last);
    return lines;
}

} // namespace

TextColumn columnOf(const FigureAnchors& picture, Vector2D centre)
{
    const float width = picture.size(anchor::column).width;
    return {centre + picture.point(anchor::text) - Vector2D{width / 2, 0}, width};
}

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
    for (std::string& line : wrapKeepingLastCharacter(m_text, m_maxWidth, measure)) {
        addText(std::move(line), style, {0, height});
        height += m_options.lineHeight;
    }
    setPosition({m_at.x + m_maxWidth / 2, m_options.centerY ? m_at.y - height / 2 : m_at.y});
}

} // namespace vb
