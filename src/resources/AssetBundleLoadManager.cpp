#include "resources/AssetBundleLoadManager.h"

#include "core/config/AppConfigKey.h"
#include "core/config/AppConst.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "resources/BundleName.h"
#include "resources/ResourceFileDownloadManager.h"

#include <algorithm>

namespace Zor {

namespace {
std::unique_ptr<AssetBundleLoadManager>& Slot() {
    static std::unique_ptr<AssetBundleLoadManager> instance;
    return instance;
}
} // namespace

AssetBundleLoadManager& AssetBundleLoadManager::Instance() {
    auto& slot = Slot();
    if (!slot) {
        slot = std::make_unique<AssetBundleLoadManager>();
    }
    return *slot;
}

void AssetBundleLoadManager::ResetInstance() {
    Slot().reset();
}

AssetBundleLoadManager::AssetBundleLoadManager()
    : _runtimePersistentDataPath(Utility::GetRuntimePersistentDataPath()),
      _streamingAssetsUrl(Utility::GetStreamingAssetsBaseUrl()) {
    auto bytes = Utility::ReadAllBytesVF(AppConst::Get().AssetBundleManifestName);
    engine::AssetBundle* bundle = bytes ? engine::AssetBundle::LoadFromMemory(*bytes) : nullptr;
    if (!bundle) {
        return;
    }
    _manifest = bundle->LoadAsset<engine::AssetBundleManifest>("AssetBundleManifest");
    bundle->Unload(false);
    if (!_manifest) {
        return;
    }
    for (const auto& name : _manifest->GetAllAssetBundles()) {
        _allAssetBundles.insert(name);
        _entries[name] = {_manifest->GetDirectDependencies(name), _manifest->GetAssetBundleHash(name)};
    }
}

std::string AssetBundleLoadManager::RemapVariant(std::string_view abName) const {
    const std::string stem = BundleName::Stem(abName);
    std::string name = stem + "." + Utility::GetLangs();
    if (_allAssetBundles.contains(name)) {
        return name;
    }
    name = stem + "." + AppConst::Get().DefaultAssetBundleExt;
    if (_allAssetBundles.contains(name)) {
        return name;
    }
    return {};
}

std::shared_ptr<AssetBundleLoadTask> AssetBundleLoadManager::FindTask(const std::string& abName) const {
    auto it = _assetBundleTaskDic.find(abName);
    return it == _assetBundleTaskDic.end() ? nullptr : it->second;
}

std::shared_ptr<AssetBundleLoadTask> AssetBundleLoadManager::LoadAssetBundle(const std::string& abName) {
    const std::string name = RemapVariant(abName);
    if (name.empty()) {
        engine::Log::Error(
            "AssetBundleLoadManager:LoadAssetBundle Failed !!No Such AssetBundle!!abName = {0}", abName);
        return nullptr;
    }
    if (auto task = FindTask(name)) {
        ++task->refCount;
        return task;
    }
    if (std::find(_loadingChain.begin(), _loadingChain.end(), name) != _loadingChain.end()) {
        std::string chain;
        for (const auto& n : _loadingChain) {
            chain += n + " -> ";
        }
        engine::Log::Error(
            "AssetBundleLoadManager:LoadAssetBundle Failed !!Dependency Cycle!!abName = {0}, chain = {1}{0}",
            name, chain);
        return nullptr;
    }
    return StartNewLoadTask(name);
}

std::shared_ptr<AssetBundleLoadTask> AssetBundleLoadManager::StartNewLoadTask(const std::string& abName) {
    auto task = std::make_shared<AssetBundleLoadTask>();
    task->abName = abName;
    task->fileInfo = ResourceFileDownloadManager::Instance().RequireFile(abName);
    _loadingChain.push_back(abName);
    for (const auto& dep : _entries[abName].dependencies) {
        task->depends.push_back(LoadAssetBundle(dep));
    }
    _loadingChain.pop_back();
    if (!task->fileInfo || task->fileInfo->downloadState != FileDownloadState::Downloading) {
        SendRequest(*task);
    }
    _assetBundleTaskDic[abName] = task;
    return task;
}

std::string AssetBundleLoadManager::MakeLoadUrl(const std::string& abName) const {
    const std::string persistent = _runtimePersistentDataPath + "/" + abName;
    if (Utility::FileExists(persistent)) {
        return "file://" + persistent;
    }
    std::string packaged = abName;
    const std::string key = Utility::ReadAppConfig(AppConfigKey::ConfuseKey, "");
    if (!key.empty()) {
        std::string scrambled = key + "_";
        for (char c : abName) {
            if (c == '\\' || c == '/') {
                scrambled += "/" + key + "_";
            } else {
                scrambled += c;
            }
        }
        packaged = std::move(scrambled);
        // The plain name only: the scrambled one would put the key into the log.
        engine::Log::Error("Load Confuse Ab : {0}", abName);
    }
    return _streamingAssetsUrl + "/" + packaged;
}

void AssetBundleLoadManager::SendRequest(AssetBundleLoadTask& task) {
    const auto it = _entries.find(task.abName);
    const engine::Hash128 hash = it == _entries.end() ? engine::Hash128{} : it->second.hash;
    task.loadRequest = engine::WebRequestAssetBundle::GetAssetBundle(MakeLoadUrl(task.abName), hash, 0);
    task.loadRequest->SendWebRequest();
}

void AssetBundleLoadManager::Fail(AssetBundleLoadTask& task, std::string text) {
    engine::Log::Error("{0}", text);
    task.errorStr = std::move(text);
}

bool AssetBundleLoadManager::IsDependsDone(const AssetBundleLoadTask& task) {
    for (const auto& dep : task.depends) {
        if (dep && !IsLoadTaskDone(dep)) {
            return false;
        }
    }
    return true;
}

bool AssetBundleLoadManager::IsLoadTaskDone(const std::shared_ptr<AssetBundleLoadTask>& task) {
    if (!task) {
        return true;
    }
    if (task->isDone()) {
        return true;
    }
    if (!task->loadRequest) {
        if (!task->fileInfo) {
            Fail(*task,
                 engine::Format("AssetBundleLoadManager:Load task.fileInfo is null {0}", task->abName));
            return true;
        }
        if (task->fileInfo->downloadState == FileDownloadState::Downloading) {
            return false;
        }
        // Downloaded, or given up by the downloader: the request then reports the missing file.
        SendRequest(*task);
    }
    if (!task->loadRequest->isDone()) {
        return false;
    }
    if (task->loadRequest->isNetworkError() || task->loadRequest->isHttpError()) {
        const std::string error = task->loadRequest->error();
        task->loadRequest->Dispose();
        task->loadRequest.reset();
        Fail(*task,
             engine::Format("AssetBundleLoadManager:Load AssetBundle Failed!!abName = {0}, error = {1}",
                            task->abName, error));
        return true;
    }
    if (!IsDependsDone(*task)) {
        return false;
    }
    if (auto* handler = task->loadRequest->handler<engine::DownloadHandlerAssetBundle>()) {
        task->assetBundle = handler->assetBundle();
    }
    task->loadRequest->Dispose();
    task->loadRequest.reset();
    return true;
}

void AssetBundleLoadManager::UnloadAssetBundle(const std::shared_ptr<AssetBundleLoadTask>& task) {
    if (!task) {
        return;
    }
    if (--task->refCount > 0) {
        return;
    }
    if (task->loadRequest) { // released while its request is in flight: stop it
        task->loadRequest->Dispose();
        task->loadRequest.reset();
    }
    if (engine::AssetBundle* bundle = task->assetBundle.get()) {
        bundle->Unload(true);
    }
    task->assetBundle.reset();
    if (auto it = _assetBundleTaskDic.find(task->abName);
        it != _assetBundleTaskDic.end() && it->second == task) {
        _assetBundleTaskDic.erase(it);
    }
    for (const auto& dep : task->depends) {
        UnloadAssetBundle(dep);
    }
}

} // namespace Zor
