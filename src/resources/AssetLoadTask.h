#pragma once
// One asset id in use, shared by every holder (refCount). Done when it has its asset or its error.
#include "engine/assets/AssetBundle.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "resources/AssetBundleLoadTask.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Zor {

class AssetLoadTask {
public:
    std::string assetId;
    std::string assetName;
    int refCount = 1;
    std::shared_ptr<AssetBundleLoadTask> assetBundleTask; // null when the bundle is not listed
    std::shared_ptr<engine::AssetBundleRequest> assetLoadOper;
    const engine::TypeInfo* type = &engine::Object::StaticType();
    engine::Ref<engine::Object> asset;
    std::optional<std::string> errorStr;
    // Per-page materials of a sprite atlas (atlas images); they live as long as the task.
    std::vector<engine::Ref<engine::Material>> reserves;

    bool isDone() const { return asset || errorStr.has_value(); }
};

} // namespace Zor
