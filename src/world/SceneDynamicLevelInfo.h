#pragma once
// The authored parts of one streaming level.
#include "world/SceneDynamicNodeInfo.h"

#include <vector>

namespace Zor {

struct SceneDynamicLevelInfo {
    // Streaming levels 0 .. 4: a part of level L is wanted while its distance band + L < 5.
    static constexpr int LEVEL_COUNT = 5;

    std::vector<SceneDynamicNodeInfo> nodeInfoList;
};

} // namespace Zor
