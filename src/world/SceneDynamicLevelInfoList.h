#pragma once
// The streaming levels a world scene authors, on its object "scene_root" (index = level).
// In scene data the field "_sceneLevelInfoList" is a list of levels
//   [{"nodeInfoList": [{"parent": {"ref": id}, "assetId": "Tree@scenes/parts.ab", "radius": 4,
//                       "center": [x, y, z], "localPosition": [...], "localScale": [...],
//                       "localRotation": [x, y, z, w], "lightmapIndexes": [0, -1],
//                       "lightmapScaleOffset": [[1, 1, 0, 0], [1, 1, 0, 0]]}, ...]}, ...]
// with every key of a part optional (the defaults of SceneDynamicNodeInfo).
#include "engine/core/Component.h"
#include "world/SceneDynamicLevelInfo.h"

#include <vector>

namespace Zor {

class SceneDynamicLevelInfoList : public engine::Component {
    ZOR_OBJECT(SceneDynamicLevelInfoList, engine::Component, "Zor.SceneDynamicLevelInfoList")
public:
    int levelCount() const { return static_cast<int>(_sceneLevelInfoList.size()); }
    // Throws std::out_of_range unless the scene authors that level.
    const SceneDynamicLevelInfo& GetSceneLevelInfo(int lvl) const;
    void AddLevelInfo(SceneDynamicLevelInfo info) { _sceneLevelInfoList.push_back(std::move(info)); }
    // Empties every level's part list (the levels stay).
    void Clear();

    // Its serialised field, by hand: the parts hold references into the scene.
    static void DeclareFields();

    std::vector<SceneDynamicLevelInfo> _sceneLevelInfoList;
};

} // namespace Zor
