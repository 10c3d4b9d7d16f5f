#pragma once

#include "ecran/MenuScene.h"

namespace vb {

/// The home screen, where every run arrives: its logo opens the map.
class IntroGame : public MenuScene {
public:
    explicit IntroGame(Kit& kit);

    void enter() override;
    void exit() override;

private:
    void addPictures();
    void addCornerButton(const std::string& picture, Vector2D at, TouchInteraction::Action action);
    void gotoFacebook();
    void onAndroidBack();
    void spawn_alert(std::string_view textId);
    void start_fade();

    Handle<Group> m_alertGroup;
    Owner m_untilExit; ///< The scene outlives its exit by a slide, during which the tick clock is no longer its own.
};

} // namespace vb
