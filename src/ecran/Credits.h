#pragma once

#include "ecran/MenuScene.h"

namespace vb {

class CreditsColumn;

/// The screen on which the player drags and flicks through the credits.
class Credits : public MenuScene {
public:
    explicit Credits(Kit& kit);

    void enter() override;
    void exit() override;

private:
    /// In design units.
    struct Drag {
        float savedY;      ///< The column's, when the touch began.
        float startEventY; ///< The touch's, then.
        float oldY;        ///< The touch's, when it last moved.
    };

    void addBackButton();
    void onAndroidBack();
    void onTouch(const TouchEvent& event);
    void follow(float touchY);
    void glide();
    void tick();
    float limited(float columnY) const;

    CreditsColumn* m_column;
    std::optional<Drag> m_drag;
    float m_momentum = 0;
    Ticket m_scrollTransition;
};

} // namespace vb
