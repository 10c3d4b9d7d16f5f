#pragma once

#include "interface/Kit.h"

namespace vb {

class HeaderBar;

/// What the screens outside play share: each is laid out for a design size, in one group that is scaled to the screen.
class MenuScene : public Scene {
protected:
    /// The design size of the home screen, the map and the book.
    static constexpr Size kMenuDesign{VBConfig::recWidth, VBConfig::recHeight};

    MenuScene(Kit& kit, Size design);

    Vector2D centre() const { return m_scalingInfo.screen().centre(); }

    /// Leaves for another screen by way of the loading scene.
    void load(SceneId next);

    /// Its help button opens a popup with that text, under that header picture.
    HeaderBar& addHeaderBar(SceneId returnTo, std::string helpTextId, std::string helpHeader);

    Kit& m_kit;
    const ScalingInfo m_scalingInfo;
    Group& m_group;
};

} // namespace vb
