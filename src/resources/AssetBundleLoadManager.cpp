#include "resources/AssetBundleLoadManager.h"

#include "core/config/AppConfigKey.h"
#include "core/config/AppConst.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/web/DownloadHandlerAssetBundle.h"
#include "resources/BundleName.h"
#include "resources/ResourceFileDownloadManager.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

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
    ReadManifest(_manifest.get());
}

AssetBundleLoadManager::AssetBundleLoadManager(const engine::AssetBundleManifest* manifest)
    : _runtimePersistentDataPath(Utility::GetRuntimePersistentDataPath()),
      _streamingAssetsUrl(Utility::GetStreamingAssetsBaseUrl()) {
    ReadManifest(manifest);
}

AssetBundleLoadManager::~AssetBundleLoadManager() {
    // Every task with a holder is in the map, so emptying the dependency lists first lets the
    // tasks of a long chain go one by one instead of each destroying the next.
    for (auto& [name, task] : _assetBundleTaskDic) {
        task->depends.clear();
    }
}

void AssetBundleLoadManager::ReadManifest(const engine::AssetBundleManifest* manifest) {
    if (!manifest) {
        return;
    }
    for (const auto& name : manifest->GetAllAssetBundles()) {
        _allAssetBundles.insert(name);
        _entries[name] = {manifest->GetDirectDependencies(name), manifest->GetAssetBundleHash(name)};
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
    return StartNewLoadTask(name, abName);
}

namespace {

// At most this many names of a cycle go into its log line: the first and the last half.
constexpr std::size_t kCycleNamesShown = 16;

} // namespace

// Creates the task of `abName` and, depth first in manifest order, the tasks of its dependencies
// that have none yet, on an explicit stack. The stack holds the chain being created: a task enters
// the map only once its dependencies are loaded, so a dependency that is on the stack closes a
// cycle (found in constant time through `onChain`).
std::shared_ptr<AssetBundleLoadTask> AssetBundleLoadManager::StartNewLoadTask(const std::string& abName,
                                                                              const std::string& requested) {
    struct Creating {
        std::shared_ptr<AssetBundleLoadTask> task;
        const std::vector<std::string>* dependencies;
        std::size_t next;
    };
    std::vector<Creating> chain;
    std::unordered_map<std::string, std::size_t> onChain; // name -> its place in `chain`
    auto begin = [&](const std::string& name) {
        auto task = std::make_shared<AssetBundleLoadTask>();
        task->abName = name;
        task->fileInfo = ResourceFileDownloadManager::Instance().RequireFile(name);
        const auto entry = _entries.find(name);
        onChain.emplace(name, chain.size());
        chain.push_back({task, entry == _entries.end() ? nullptr : &entry->second.dependencies, 0});
        return task;
    };
    auto root = begin(abName);
    while (!chain.empty()) {
        Creating& top = chain.back();
        if (!top.dependencies || top.next == top.dependencies->size()) {
            auto task = std::move(top.task);
            onChain.erase(task->abName);
            chain.pop_back();
            if (!task->fileInfo || task->fileInfo->downloadState != FileDownloadState::Downloading) {
                SendRequest(*task);
            }
            _assetBundleTaskDic[task->abName] = task;
            continue;
        }
        AssetBundleLoadTask& parent = *top.task;
        const std::string& dependency = (*top.dependencies)[top.next++];
        const std::string name = RemapVariant(dependency);
        if (name.empty()) {
            engine::Log::Error(
                "AssetBundleLoadManager:LoadAssetBundle Failed !!No Such AssetBundle!!abName = {0}",
                dependency);
            parent.depends.push_back(nullptr);
        } else if (auto task = FindTask(name)) {
            ++task->refCount;
            parent.depends.push_back(std::move(task));
        } else if (auto at = onChain.find(name); at != onChain.end()) {
            std::string shown;
            const std::size_t from = at->second;
            for (std::size_t i = from; i < chain.size(); ++i) {
                const std::size_t count = chain.size() - from;
                if (count > kCycleNamesShown && i == from + kCycleNamesShown / 2) {
                    shown += "... -> ";
                    i = chain.size() - kCycleNamesShown / 2;
                }
                shown += chain[i].task->abName + " -> ";
            }
            engine::Log::Error("AssetBundleLoadManager:LoadAssetBundle Failed !!Dependency Cycle!!abName = "
                               "{0}, chain = {1}{0}",
                               name, shown);
            parent.depends.push_back(nullptr);
        } else if (chain.size() >= MaxDependencyDepth) {
            engine::Log::Error("AssetBundleLoadManager:LoadAssetBundle Failed !!Dependency Chain Too "
                               "Deep!!abName = {0}, limit = {1}",
                               requested, MaxDependencyDepth);
            chain.clear();
            // None of the chain's tasks is in the map yet; releasing the first one gives back
            // every reference the walk took and drops the finished parts again.
            UnloadAssetBundle(root);
            return nullptr;
        } else {
            parent.depends.push_back(begin(name));
        }
    }
    return root;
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

AssetBundleLoadManager::Poll AssetBundleLoadManager::PollRequest(AssetBundleLoadTask& task) {
    if (task.isDone()) {
        return Poll::Done;
    }
    if (!task.loadRequest) {
        if (!task.fileInfo) {
            Fail(task, engine::Format("AssetBundleLoadManager:Load task.fileInfo is null {0}", task.abName));
            return Poll::Done;
        }
        if (task.fileInfo->downloadState == FileDownloadState::Downloading) {
            return Poll::NotDone;
        }
        // Downloaded, or given up by the downloader: the request then reports the missing file.
        SendRequest(task);
    }
    if (!task.loadRequest->isDone()) {
        return Poll::NotDone;
    }
    if (task.loadRequest->isNetworkError() || task.loadRequest->isHttpError()) {
        const std::string error = task.loadRequest->error();
        task.loadRequest->Dispose();
        task.loadRequest.reset();
        Fail(task, engine::Format("AssetBundleLoadManager:Load AssetBundle Failed!!abName = {0}, error = {1}",
                                  task.abName, error));
        return Poll::Done;
    }
    return Poll::Dependencies;
}

void AssetBundleLoadManager::TakeBundle(AssetBundleLoadTask& task) {
    if (auto* handler = task.loadRequest->handler<engine::DownloadHandlerAssetBundle>()) {
        task.assetBundle = handler->assetBundle();
    }
    task.loadRequest->Dispose();
    task.loadRequest.reset();
}

bool AssetBundleLoadManager::IsLoadTaskDone(const std::shared_ptr<AssetBundleLoadTask>& task) {
    if (!task) {
        return true;
    }
    // The tasks whose request has finished and that wait for their dependencies, each with the
    // dependency to poll next; a dependency is polled the same way before the next one.
    std::vector<std::pair<AssetBundleLoadTask*, std::size_t>> waiting;
    bool done = true;
    auto poll = [&](AssetBundleLoadTask& t) {
        switch (PollRequest(t)) {
        case Poll::Done:
            done = true;
            break;
        case Poll::NotDone:
            done = false;
            break;
        case Poll::Dependencies:
            waiting.emplace_back(&t, 0);
            break;
        }
    };
    poll(*task);
    while (!waiting.empty()) {
        if (!done) {
            return false; // a dependency is not done, so neither is any task waiting for it
        }
        auto& [waiter, next] = waiting.back();
        if (next < waiter->depends.size()) {
            AssetBundleLoadTask* dependency = waiter->depends[next++].get();
            if (dependency) { // an absent dependency counts as done, and so does a failed one
                poll(*dependency);
            }
            continue;
        }
        TakeBundle(*waiter);
        waiting.pop_back();
    }
    return done;
}

void AssetBundleLoadManager::UnloadAssetBundle(const std::shared_ptr<AssetBundleLoadTask>& task) {
    // Depth first in manifest order, as a recursive release would go, on a stack of its own.
    std::vector<std::shared_ptr<AssetBundleLoadTask>> releasing{task};
    while (!releasing.empty()) {
        std::shared_ptr<AssetBundleLoadTask> t = std::move(releasing.back());
        releasing.pop_back();
        if (!t || --t->refCount > 0) {
            continue;
        }
        if (t->loadRequest) { // released while its request is in flight: stop it
            t->loadRequest->Dispose();
            t->loadRequest.reset();
        }
        if (engine::AssetBundle* bundle = t->assetBundle.get()) {
            bundle->Unload(true);
        }
        t->assetBundle.reset();
        if (auto it = _assetBundleTaskDic.find(t->abName);
            it != _assetBundleTaskDic.end() && it->second == t) {
            _assetBundleTaskDic.erase(it);
        }
        // The released task lets go of its dependencies here, so that the last holder of a long
        // chain does not destroy it link by link through the destructors.
        std::vector<std::shared_ptr<AssetBundleLoadTask>> depends = std::move(t->depends);
        t->depends.clear();
        releasing.insert(releasing.end(), std::make_move_iterator(depends.rbegin()),
                         std::make_move_iterator(depends.rend()));
    }
}

} // namespace Zor
