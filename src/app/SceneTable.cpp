#include "app/SceneTable.h"

#include "interface/Kit.h"

namespace vb {

Scene& buildScene([[maybe_unused]] Kit& kit, Group& parent, SceneId scene, [[maybe_unused]] const SceneParams& params)
{
    switch (scene) {
    default:
        return parent.add<Scene>();
    }
}

} // namespace vb
