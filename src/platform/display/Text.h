#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Style.h"

#include <string>
#include <string_view>

namespace vb {

struct Texture;

enum class TextAlign { Left, Center, Right };

/// An outline that keeps a text legible over any picture.
struct TextRim {
    float width = 0;
    Color color;
};

struct TextStyle {
    Font font = Font::Text;
    float size = 20;
    Color color;
    Size box; ///< With a width the text wraps in it; with a height it hangs from the top of a box that high.
    TextAlign align = TextAlign::Left;
    TextRim rim;
};

/// Cuts a text into lines no wider than `maxWidth`: at `lineBreak`, else after the last space that fits, else between
/// two whole characters. A character that is too wide by itself gets a line of its own.
std::vector<std::string> wrapText(std::string_view text, std::string_view lineBreak, float maxWidth,
                                  const std::function<float(const std::string&)>& measure);

/// Lines of text, centred as a whole on the origin, and rasterised at the size they have on screen.
class Text : public DisplayObject {
public:
    Text(Display& display, std::string text, const TextStyle& style);

    const std::string& text() const { return m_text; }
    const TextStyle& style() const { return m_style; }
    void setText(std::string text);
    void setColor(Color color) { m_style.color = color; }
    void setRimColor(Color color) { m_style.rim.color = color; }

    Bounds localBounds() const override { return Bounds::centred(m_size); }

protected:
    void draw(std::vector<Quad>& quads, const Transform& toPixels, float opacity) override;

private:
    struct Line {
        std::string text;
        float width = 0;
        std::shared_ptr<const Texture> texture;
        float baseline = 0; ///< In the texture's pixels.
    };

    void layOut();
    void rasterise(float scale);
    void drawLines(std::vector<Quad>& quads, const Transform& toPixels, Color color, float opacity) const;

    std::string m_text;
    TextStyle m_style;
    std::vector<Line> m_lines;
    Size m_size;
    float m_rasterScale = 0;
};

} // namespace vb
