#include "resources/ShaderVariantWarmupManager.h"

#include "engine/assets/ShaderVariantCollection.h"
#include "resources/AssetLoadManager.h"

namespace Zor {

void ShaderVariantWarmupManager::Warmup(const std::string& assetId) {
    if (!_variantAssetId.empty()) {
        StopCoroutine(_routine);
        AssetLoadManager::Instance().UnloadAsset(_variantAssetId);
    }
    _variantAssetId = assetId;
    _routine = StartCoroutine(CoWarmup(assetId));
}

engine::Routine ShaderVariantWarmupManager::CoWarmup(std::string assetId) {
    auto& loader = AssetLoadManager::Instance();
    auto task = loader.LoadAsset<engine::ShaderVariantCollection>(assetId);
    while (!loader.IsLoadTaskDone(task)) {
        co_await engine::NextFrame{};
    }
    if (auto* collection = engine::Cast<engine::ShaderVariantCollection>(task->asset.get())) {
        collection->WarmUp();
    }
}

void ShaderVariantWarmupManager::OnDestroy() {
    if (!_variantAssetId.empty()) {
        AssetLoadManager::Instance().UnloadAsset(_variantAssetId);
    }
}

} // namespace Zor
