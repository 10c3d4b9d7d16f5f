#pragma once

#include "ecran/MenuScene.h"

namespace vb {

/// The short stop between two screens, in which the one that was left is cleaned up and the tick clock starts afresh.
class Loading : public MenuScene {
public:
    Loading(Kit& kit, SceneParams params);

    void enter() final;
    void exit() final;

protected:
    /// Arranges the end of the wait, once the animation shows.
    virtual void wait(Sprite& fiole);

    void waitAtMost(double milliseconds);
    void endLoading();

private:
    SceneParams m_params;
    Handle<Sprite> m_fiole;
    Ticket m_timer;
};

} // namespace vb
