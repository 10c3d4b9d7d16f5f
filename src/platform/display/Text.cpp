/*
 * Wraps a string into lines, measures them and draws each as a textured quad. Layout works in the
 * text's own units and runs when the string changes, while rasterising waits for a draw, when the
 * scale to pixels is known. `m_rasterScale` joins the two: layout sets it to zero, which makes the
 * next draw rasterise the new lines.
 */
#include "platform/display/Text.h"

#include "platform/display/Display.h"

namespace vb {
namespace {

// The same line box for every face, in sizes, with the capitals in its middle; the faces' own boxes differ wildly.
constexpr float kLineHeight = 1.2F;
// From the top of the line box: at size 20 a line is 24 high and its baseline lies 18.4 down.
constexpr float kBaseline = 0.92F;

// A text that grows or shrinks by less than this is stretched instead of being rasterised again.
constexpr float kScaleTolerance = 0.01F;

// A rim is the text itself, drawn this many times around. The copies pile up, so they must fade sooner than the text.
constexpr int kRimCopies = 12;

using Measure = std::function<float(const std::string&)>;

// Lists the offsets at which the text may be cut without splitting a UTF-8 character. A two-byte
// letter followed by a one-byte letter gives 2 and 3.
std::vector<std::size_t> characterEnds(std::string_view text)
{
    const auto continuesCharacter = [](char byte) { return (byte & 0xc0) == 0x80; };
    std::vector<std::size_t> ends;
    for (std::size_t end = 1; end <= text.size(); ++end)
        if (end == text.size() || !continuesCharacter(text[end]))
            ends.push_back(end);
    return ends;
}

/// How many bytes of the paragraph go on its first line.
std::size_t firstLineLength(std::string_view paragraph, float maxWidth, const Measure& measure)
{
    const auto fits = [&](std::size_t end) { return measure(std::string(paragraph.substr(0, end))) <= maxWidth; };
    if (fits(paragraph.size()))
        return paragraph.size();
    const auto ends = characterEnds(paragraph);
    // A binary search, which measures few prefixes but relies on a longer prefix never being
    // narrower than a shorter one.
    const auto overflow = std::ranges::partition_point(ends, fits);
    // Not even one character fits. It is taken all the same, or `wrapText` would never get
    // further.
    if (overflow == ends.begin())
        return ends.front();
    const std::size_t fitting = overflow[-1];
    const std::size_t space = paragraph.substr(0, fitting).rfind(' ');
    // The space stays at the end of its line. If seven bytes of "ab cd ef" fit, the line is "ab cd
    // " and the next starts with "ef".
    return space == std::string_view::npos ? fitting : space + 1;
}

} // namespace

std::vector<std::string> wrapText(std::string_view text, std::string_view lineBreak, float maxWidth,
                                  const Measure& measure)
{
    std::vector<std::string> lines;
    // Runs at least once, so an empty text still has one line. An empty paragraph between two
    // breaks gives an empty line, but a break at the very end adds none.
    do {
        const std::string_view paragraph = text.substr(0, text.find(lineBreak));
        const std::size_t length = firstLineLength(paragraph, maxWidth, measure);
        lines.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
        // True only once the paragraph is used up; the rest of a wrapped one goes round again.
        if (text.starts_with(lineBreak))
            text.remove_prefix(lineBreak.size());
    } while (!text.empty());
    return lines;
}

Text::Text(Display& display, std::string text, const TextStyle& style)
    : DisplayObject(display), m_text(std::move(text)), m_style(style)
{
    layOut();
}

void Text::setText(std::string text)
{
    if (text == m_text)
        return;
    m_text = std::move(text);
    layOut();
}

void Text::layOut()
{
    const auto measure = [this](const std::string& line) {
        return display().fonts.measure(m_style.font, m_style.size, line);
    };
    const float maxWidth = m_style.box.width > 0 ? m_style.box.width : std::numeric_limits<float>::max();

    m_lines.clear();
    m_size = m_style.box;
    for (std::string& line : wrapText(m_text, "\n", maxWidth, measure)) {
        const float width = measure(line);
        // A single character wider than the box still widens the text's bounds.
        m_size.width = std::max(m_size.width, width);
        m_lines.push_back({std::move(line), width});
    }
    if (m_size.height == 0)
        m_size.height = static_cast<float>(m_lines.size()) * kLineHeight * m_style.size;
    // `draw` never rasterises at a scale of zero, so this matches no real scale.
    m_rasterScale = 0;
    keepReferencePoint();
}

void Text::rasterise(float scale)
{
    m_rasterScale = scale;
    for (Line& line : m_lines) {
        auto raster = display().fonts.rasterise(m_style.font, m_style.size * scale, line.text);
        line.baseline = raster.baseline;
        line.texture =
            raster.coverage.empty() ? nullptr : display().textures.make(std::move(raster.coverage), raster.size);
    }
}

void Text::draw(DrawList& quads, const Transform& toPixels, float opacity)
{
    // The longer axis decides, so that under an uneven stretch the raster is shrunk along the
    // other axis rather than enlarged.
    const float scale = std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
    if (scale == 0)
        return;
    if (std::abs(scale - m_rasterScale) > scale * kScaleTolerance)
        rasterise(scale);

    // The copies go in before the text, which therefore lies over them. Each is drawn at the
    // square of the opacity: 0.25 when the text is at 0.5.
    for (int copy = 0; m_style.rim.width > 0 && copy < kRimCopies; ++copy) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(copy) / kRimCopies;
        const Vector2D offset = Vector2D{std::cos(angle), std::sin(angle)} * m_style.rim.width;
        drawLines(quads, toPixels * Transform::translation(offset), m_style.rim.color, opacity * opacity);
    }
    drawLines(quads, toPixels, m_style.color, opacity);
}

void Text::drawLines(DrawList& quads, const Transform& toPixels, Color color, float opacity) const
{
    // Left, Center and Right become 0, 0.5 and 1, the share of the free width that goes before the
    // line; this depends on the order of the enum. In a width of 100, a line of 60 aligned right
    // starts at 40 - 50 = -10.
    const float alignment = static_cast<float>(m_style.align) / 2;
    float baseline = -m_size.height / 2 + kBaseline * m_style.size;
    for (const Line& line : m_lines) {
        if (const Texture* texture = line.texture.get()) {
            // Taking off the raster's own baseline puts the line's baseline where it belongs,
            // however tall the raster is. Dividing by the raster scale turns pixels back into the
            // text's units.
            const Vector2D corner{(m_size.width - line.width) * alignment - m_size.width / 2,
                                  baseline - line.baseline / m_rasterScale};
            const Transform placement = placeBox(toPixels, Bounds::from(corner, texture->size * (1 / m_rasterScale)));
            quads.push_back({.texture = texture,
                             .stamp = texture->stamp,
                             .placement = snapToPixels(placement, texture->size),
                             .tint = color,
                             .alpha = opacity});
        }
        // Outside the test for a texture, so that a blank line still takes up its height.
        baseline += kLineHeight * m_style.size;
    }
}

} // namespace vb
