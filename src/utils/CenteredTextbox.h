#pragma once

#include "platform/display/Group.h"
#include "utils/GameFonts.h"

namespace vb {

class FigureAnchors;

/// Where a text goes: the left edge and the middle of its block, and the width that its lines are centred in.
struct TextColumn {
    Vector2D at;
    float width = 0;
};

/// The column that a picture standing at `centre` gives with its anchors `text` and `column`.
TextColumn columnOf(const FigureAnchors& picture, Vector2D centre);

struct TextboxOptions {
    Font fontStyle = kSystemFont;
    float fontSize = 20;
    float lineHeight = 20;
    Color color;
    bool centerY = false; ///< Centres the block of lines on the given y, which is otherwise the first line's middle.
};

/// A text wrapped to a width, each line centred; "<br>" forces a break.
class CenteredTextbox : public Group {
public:
    /// `at` gives the left edge of the width that the lines are centred in.
    CenteredTextbox(Display& display, const std::string& text, Vector2D at, float maxWidth,
                    const TextboxOptions& options);

    void setText(const std::string& text);
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
    Vector2D m_at;
    float m_maxWidth;
    TextboxOptions m_options;
};

} // namespace vb
