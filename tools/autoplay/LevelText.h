#pragma once

#include "autoplay/HeadlessGame.h"
#include "ecran/ModeScene.h"

namespace vb {

/// Opens a level given as text in place of the file of `id`, and runs frames until its scene is in view.
template <class ModeLevel>
void openLevelText(HeadlessGame& game, const std::string& xml, LevelId id)
{
    Kit& kit = game.game.kit;
    const auto description = ModeLevel::Description::read(XmlNode::parse(xml, "level.xml"), kit);
    game.platform.scenes.gotoScene(
        [&](Group& parent) -> Scene& { return parent.add<ModeScene<ModeLevel>>(kit, id, description); },
        SceneEffect::FromRight, kFrameMs);
    game.frame();
    game.runUntil([&] { return !game.platform.scenes.isChanging(); });
}

} // namespace vb
