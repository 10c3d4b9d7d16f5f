/*
 * Maps scenes and level modes to names and scenes, and changes scenes by handing the scene manager
 * a builder. The request itself leaves `current()` as it was; that changes when the builder runs.
 */
#include "interface/Transition.h"

#include "utils/Core.h"

namespace vb {
namespace {

constexpr double kSlideMs = 150;

} // namespace

std::string_view nameOf(SceneId scene)
{
    constexpr std::array kNames{"ecran.Intro",       "ecran.IntroGame",     "ecran.Credits",     "ecran.LevelSelect",
                                "ecran.BigBook",     "ecran.Loading",       "ecran.LoadingHint", "ecran.bataille.main",
                                "ecran.survie.main", "ecran.poursuite.main"};
    // The enum's value is the index, so the names must keep the order of `SceneId`; `at` throws
    // for a scene without one.
    return kNames.at(static_cast<std::size_t>(scene));
}

SceneId sceneOf(LevelType type)
{
    constexpr std::array kScenes{SceneId::Bataille, SceneId::Survie, SceneId::Poursuite};
    return kScenes.at(static_cast<std::size_t>(type));
}

void Transition::toScreen(SceneId scene, SceneParams params)
{
    m_core.platform.scenes.gotoScene(builderOf(scene, std::move(params)), SceneEffect::FromRight, kSlideMs);
    // A creature's drag may have been cut short with this still cleared.
    m_core.touchInteraction.stopPropagation = true;
}

void Transition::fadeTo(SceneId scene, double milliseconds)
{
    m_core.platform.scenes.gotoScene(builderOf(scene, {}), SceneEffect::Fade, milliseconds);
}

SceneManager::Builder Transition::builderOf(SceneId scene, SceneParams params)
{
    return [this, scene, params = std::move(params)](Group& parent) -> Scene& {
        // Set before the table is called, so that a scene under construction already finds itself
        // current.
        m_current = scene;
        return m_table(parent, scene, params);
    };
}

} // namespace vb
