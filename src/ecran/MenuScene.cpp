/*
 * Gives menu screens their scaled group, their way out through the loading scene and their header
 * bar. Subclasses place things in design units inside `m_group`, and its scale does the rest.
 */
#include "ecran/MenuScene.h"

#include "interface/HeaderBar.h"
#include "interface/modal/SimplePopup.h"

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

HeaderBar& MenuScene::addHeaderBar(SceneId returnTo, std::string helpTextId, std::string helpHeader)
{
    auto& bar = m_group.add<HeaderBar>(m_kit, m_scalingInfo, returnTo);
    // Owns copies of both strings, as the button may be pressed long after this call and more than
    // once.
    bar.attachHelp([this, textId = std::move(helpTextId), header = std::move(helpHeader)] {
        m_group.add<SimplePopup>(m_kit, m_scalingInfo, m_kit.core.i18n.getString(textId), header);
    });
    return bar;
}

} // namespace vb
