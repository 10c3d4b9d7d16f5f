#include "ecran/MenuScene.h"

namespace vb {

MenuScene::MenuScene(Kit& kit, Size design)
    : Scene(kit.platform.display), m_kit(kit), m_scalingInfo(kit.core.fit(design)), m_group(addGroup())
{
    m_group.setScale(m_scalingInfo.scaling);
}

void MenuScene::load(SceneId next)
{
    m_kit.transition.toScreen(SceneId::Loading, {.ecran = next});
}

} // namespace vb
