#include "app/SceneTable.h"

#include "ecran/LoadingHint.h"

namespace vb {

Scene& buildScene(Kit& kit, Group& parent, SceneId scene, const SceneParams& params)
{
    switch (scene) {
    case SceneId::Loading:
        return parent.add<Loading>(kit, params);
    case SceneId::LoadingHint:
        return parent.add<LoadingHint>(kit, params);
    default:
        return parent.add<Scene>();
    }
}

} // namespace vb
