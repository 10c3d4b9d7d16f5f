/*
 * Maps each scene id to the class that is built for it and adds the new scene to the given parent.
 * Menu screens need just the kit, the play modes also take a level, and the loading scenes take
 * all the parameters.
 */
#include "app/SceneTable.h"

#include "ecran/Credits.h"
#include "ecran/Intro.h"
#include "ecran/IntroGame.h"
#include "ecran/LoadingHint.h"
#include "ecran/ModeScene.h"
#include "ecran/book/BigBook.h"
#include "ecran/map/LevelSelect.h"
#include "level/bataille/LevelBataille.h"
#include "level/poursuite/LevelPoursuite.h"
#include "level/survie/LevelSurvie.h"

namespace vb {

Scene& buildScene(Kit& kit, Group& parent, SceneId scene, const SceneParams& params)
{
    switch (scene) {
    case SceneId::Intro:
        return parent.add<Intro>(kit);
    case SceneId::IntroGame:
        return parent.add<IntroGame>(kit);
    case SceneId::Credits:
        return parent.add<Credits>(kit);
    case SceneId::LevelSelect:
        return parent.add<LevelSelect>(kit);
    case SceneId::BigBook:
        return parent.add<BigBook>(kit);
    case SceneId::Bataille:
        return parent.add<ModeScene<LevelBataille>>(kit, params.level);
    case SceneId::Survie:
        return parent.add<ModeScene<LevelSurvie>>(kit, params.level);
    case SceneId::Poursuite:
        return parent.add<ModeScene<LevelPoursuite>>(kit, params.level);
    case SceneId::Loading:
        // Takes the parameters whole, because they also name the screen that follows and are
        // handed on to it.
        return parent.add<Loading>(kit, params);
    case SceneId::LoadingHint:
        return parent.add<LoadingHint>(kit, params);
    }
    // The switch has no default, so compilers can warn of an id without a case. A value outside
    // the enumeration ends here.
    throw std::logic_error("no such scene");
}

} // namespace vb
