#pragma once
// The streaming nodes built for one level.
#include "world/SceneDynamicNode.h"

#include <memory>
#include <vector>

namespace Zor {

class SceneDynamicLevel {
public:
    void AddNode(std::unique_ptr<SceneDynamicNode> sceneNode) {
        sceneNodeList.push_back(std::move(sceneNode));
    }
    // StopCulling on every node, in list order, then the list is emptied.
    void Clear();

    std::vector<std::unique_ptr<SceneDynamicNode>> sceneNodeList;
};

} // namespace Zor
