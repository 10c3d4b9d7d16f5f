#pragma once

#include "internal_data/LevelId.h"
#include "platform/SceneManager.h"

namespace vb {

class Core;
enum class LevelType;

enum class SceneId {
    Intro,
    IntroGame,
    Credits,
    LevelSelect,
    BigBook,
    Loading,
    LoadingHint,
    Bataille,
    Survie,
    Poursuite
};

/// As in "ecran.Intro".
std::string_view nameOf(SceneId scene);

/// The scene in which a level of that mode is played.
SceneId sceneOf(LevelType type);

/// What travels with a change of scene. A loading scene hands it on whole.
struct SceneParams {
    SceneId ecran = SceneId::IntroGame; ///< Where a loading scene goes next.
    LevelId level;                      ///< What a mode scene plays.
    std::function<void()> onLoading;    ///< The clean-up of the level being left, which a loading scene calls first.
};

/// The way from one screen to the next. It is handed the table of scenes, which lie in the layers after it.
class Transition {
public:
    using SceneTable = std::function<Scene&(Group& parent, SceneId scene, const SceneParams& params)>;

    Transition(Core& core, SceneTable table) : m_core(core), m_table(std::move(table)) {}

    /// Slides the scene in from the right.
    void toScreen(SceneId scene, SceneParams params = {});

    /// For the first scene, and the intro's end.
    void fadeTo(SceneId scene, double milliseconds = SceneManager::kDefaultMs);

    /// The scene in view, or coming into view.
    SceneId current() const { return m_current; }

private:
    SceneManager::Builder builderOf(SceneId scene, SceneParams params);

    Core& m_core;
    SceneTable m_table;
    SceneId m_current = SceneId::Intro;
};

} // namespace vb
