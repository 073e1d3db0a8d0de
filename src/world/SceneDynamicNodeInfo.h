#pragma once
// One authored part of a streaming level: the object template to place, its culling sphere, its
// placement under `parent` and the light-map data of its renderers (one entry per renderer, in
// the depth-first order of the instance's tree; a negative index is none).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <string>
#include <vector>

namespace Zor {

struct SceneDynamicNodeInfo {
    engine::Ref<engine::Transform> parent;
    std::string assetId;
    float radius = 1.0f;
    engine::Vector3 center;
    engine::Vector3 localPosition;
    engine::Vector3 localScale = engine::Vector3::one;
    engine::Quaternion localRotation;
    std::vector<int> lightmapIndexes;
    std::vector<engine::Vector4> lightmapScaleOffset; // scale x, scale y, offset x, offset y
};

} // namespace Zor
