#include "resources/AssetLoadManager.h"

#include "engine/core/Log.h"

namespace Zor {

namespace {
std::unique_ptr<AssetLoadManager>& Slot() {
    static std::unique_ptr<AssetLoadManager> instance;
    return instance;
}
} // namespace

AssetLoadManager& AssetLoadManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<AssetLoadManager>();
    }
    return *slot;
}

void AssetLoadManager::ResetInstance() {
    Slot().reset();
}

AssetLoadManager::AssetLoadManager() : _assetBundleLoadManager(&AssetBundleLoadManager::Instance()) {}

std::pair<std::string, std::string> AssetLoadManager::SplitAssetId(const std::string& assetId) {
    const auto at = assetId.find('@');
    if (at == std::string::npos) {
        return {assetId, {}};
    }
    std::string bundle = assetId.substr(at + 1, assetId.find('@', at + 1) - at - 1);
    for (char& c : bundle) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return {assetId.substr(0, at), bundle};
}

std::shared_ptr<AssetLoadTask> AssetLoadManager::FindLoadTask(const std::string& assetId) const {
    auto it = _assetTaskDic.find(assetId);
    return it == _assetTaskDic.end() ? nullptr : it->second;
}

std::shared_ptr<AssetLoadTask> AssetLoadManager::LoadAsset(const std::string& assetId,
                                                           const engine::TypeInfo& type) {
    if (auto task = FindLoadTask(assetId)) {
        ++task->refCount;
        return task;
    }
    return StartNewLoadTask(assetId, type);
}

std::shared_ptr<AssetLoadTask> AssetLoadManager::StartNewLoadTask(const std::string& assetId,
                                                                  const engine::TypeInfo& type) {
    auto [assetName, bundleName] = SplitAssetId(assetId);
    auto task = std::make_shared<AssetLoadTask>();
    task->assetId = assetId;
    task->assetName = std::move(assetName);
    task->type = &type;
    task->assetBundleTask = _assetBundleLoadManager->LoadAssetBundle(bundleName);
    if (!task->assetBundleTask) {
        task->errorStr = engine::Format("AssetLoadManager:No Such AssetBundle!!abName = {0}", bundleName);
    }
    _assetTaskDic[assetId] = task;
    return task;
}

bool AssetLoadManager::IsLoadTaskDone(const std::shared_ptr<AssetLoadTask>& task) {
    if (!task) {
        return true;
    }
    if (task->isDone()) {
        return true;
    }
    if (task->assetLoadOper) {
        if (task->assetLoadOper->isDone()) {
            task->asset = task->assetLoadOper->asset();
            task->assetLoadOper.reset(); // an asset of another kind: the next poll asks again
        }
        return static_cast<bool>(task->asset);
    }
    if (!_assetBundleLoadManager->IsLoadTaskDone(task->assetBundleTask)) {
        return false;
    }
    engine::AssetBundle* bundle = task->assetBundleTask->assetBundle.get();
    if (bundle && bundle->Contains(task->assetName)) {
        task->assetLoadOper = bundle->LoadAssetAsync(task->assetName, *task->type);
        return false;
    }
    task->errorStr = engine::Format("AssetLoadManager:Load Asset Failed !assetId = {0}", task->assetId);
    engine::Log::Error("{0}", *task->errorStr);
    return true;
}

void AssetLoadManager::UnloadAsset(const std::string& assetId) {
    auto task = FindLoadTask(assetId);
    if (!task) {
        return;
    }
    if (--task->refCount > 0) {
        return;
    }
    for (auto& m : task->reserves) {
        if (engine::Material* material = m.get()) {
            engine::Object::DestroyImmediate(material);
        }
    }
    task->reserves.clear();
    _assetBundleLoadManager->UnloadAssetBundle(task->assetBundleTask);
    _assetTaskDic.erase(assetId);
}

} // namespace Zor
