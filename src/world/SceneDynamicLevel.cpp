#include "world/SceneDynamicLevel.h"

namespace Zor {

void SceneDynamicLevel::Clear() {
    for (auto& node : sceneNodeList) {
        node->StopCulling();
    }
    sceneNodeList.clear();
}

} // namespace Zor
