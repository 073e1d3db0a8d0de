#pragma once
// Single assets by asset id ("assetName@bundleName") on top of the bundle loader, one shared
// reference-counted task per id. Main thread only; never calls back: users poll their task.
//
// The id is split at the first "@": the asset name as it is, the bundle name lower-cased (ASCII);
// text after a second "@" is ignored; an id without "@" names the empty bundle, which never exists.
#include "engine/core/TypeInfo.h"
#include "resources/AssetBundleLoadManager.h"
#include "resources/AssetLoadTask.h"

#include <map>
#include <memory>
#include <string>

namespace Zor {

class AssetLoadManager {
public:
    AssetLoadManager();

    static AssetLoadManager& Instance();
    static void ResetInstance();

    // The id's task with one more reference (whatever its state and the type passed now), or a
    // new one. Never null.
    std::shared_ptr<AssetLoadTask> LoadAsset(const std::string& assetId, const engine::TypeInfo& type);
    template <typename T> std::shared_ptr<AssetLoadTask> LoadAsset(const std::string& assetId) {
        return LoadAsset(assetId, T::StaticType());
    }
    bool IsLoadTaskDone(const std::shared_ptr<AssetLoadTask>& task);
    void UnloadAsset(const std::string& assetId);
    std::shared_ptr<AssetLoadTask> FindLoadTask(const std::string& assetId) const;

    // "name@Bundle@x" -> {"name", "bundle"}.
    static std::pair<std::string, std::string> SplitAssetId(const std::string& assetId);

private:
    std::shared_ptr<AssetLoadTask> StartNewLoadTask(const std::string& assetId, const engine::TypeInfo& type);

    std::map<std::string, std::shared_ptr<AssetLoadTask>> _assetTaskDic;
    AssetBundleLoadManager* _assetBundleLoadManager;
};

} // namespace Zor
