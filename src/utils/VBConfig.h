#pragma once

#include <string_view>

namespace vb {

/// The screen constants, fixed at start-up.
struct VBConfig {
    explicit VBConfig(std::string_view deviceModel);

    static constexpr bool internat = true;     ///< The home screen has a social button only when this is false.
    static constexpr bool pauseButton = false; ///< Whether play shows a pause button beside the menu button.
    static constexpr float recWidth = 1024;    ///< Design size of the menus and the HUDs.
    static constexpr float recHeight = 670;
    static constexpr float menuScaleUp = 1.25F; ///< Size factor of the header bar's and the home screen's buttons.

    float gWidth; ///< Design size of play.
    float gHeight;
};

} // namespace vb
