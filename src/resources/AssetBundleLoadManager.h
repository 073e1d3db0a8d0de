#pragma once
// The lowest layer of resource loading: knows every bundle from the manifest, maps a bundle name
// to its language variant, finds the bundle in the persistent data folder or among the packaged
// files, loads its direct dependencies first, and shares one reference-counted task per bundle.
// Main thread only; it never calls back: users poll their task with IsLoadTaskDone.
//
// A dependency cycle (or a bundle depending on itself) is logged and that dependency is treated
// as absent, so loading always ends. One load creates a chain of at most MaxDependencyDepth new
// tasks (the bundle asked for, its dependencies that have no task yet, theirs, and so on); a
// deeper chain is refused whole, logged. Loads, polls and releases walk the dependencies on a
// stack of their own, never by recursion, so a chain of any length cannot exhaust the thread's
// stack. The packaged-name scrambling key never reaches the log.
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/Hash128.h"
#include "resources/AssetBundleLoadTask.h"

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Zor {

class AssetBundleLoadManager {
public:
    static constexpr std::size_t MaxDependencyDepth = 256;

    // Reads the manifest "Resource".
    AssetBundleLoadManager();
    // Over a manifest already read (null: no manifest, every load fails).
    explicit AssetBundleLoadManager(const engine::AssetBundleManifest* manifest);
    ~AssetBundleLoadManager();
    AssetBundleLoadManager(const AssetBundleLoadManager&) = delete;
    AssetBundleLoadManager& operator=(const AssetBundleLoadManager&) = delete;

    // Made on first use; reads the manifest "Resource" then.
    static AssetBundleLoadManager& Instance();
    // Forgets the loader (tests); the next Instance() reads the manifest again.
    static void ResetInstance();

    // The remapped bundle's task with one more reference, or null (logged) when neither
    // variant is listed.
    std::shared_ptr<AssetBundleLoadTask> LoadAssetBundle(const std::string& abName);
    // Advances the task by one poll; true when it is done (successfully or not).
    bool IsLoadTaskDone(const std::shared_ptr<AssetBundleLoadTask>& task);
    void UnloadAssetBundle(const std::shared_ptr<AssetBundleLoadTask>& task);
    bool HasAssetBundle(std::string_view abName) const {
        return _allAssetBundles.contains(std::string(abName));
    }

    // The per-frame step; the loader keeps no per-frame work of its own.
    void Update() {}

    // The variant the loader would use: "<stem>.<language>", else "<stem>.ab", else "".
    std::string RemapVariant(std::string_view abName) const;
    // Where the bundle is read from: the persistent copy, else the packaged one.
    std::string MakeLoadUrl(const std::string& abName) const;
    // The task of a remapped name, or null (tests and diagnostics).
    std::shared_ptr<AssetBundleLoadTask> FindTask(const std::string& abName) const;

private:
    enum class Poll { Done, NotDone, Dependencies };

    void ReadManifest(const engine::AssetBundleManifest* manifest);
    // `requested` is the name as the caller passed it (for the log).
    std::shared_ptr<AssetBundleLoadTask> StartNewLoadTask(const std::string& abName,
                                                          const std::string& requested);
    void SendRequest(AssetBundleLoadTask& task);
    // The poll up to the dependencies: Dependencies when the task's own request has finished well.
    Poll PollRequest(AssetBundleLoadTask& task);
    void TakeBundle(AssetBundleLoadTask& task);
    void Fail(AssetBundleLoadTask& task, std::string text);

    struct ManifestEntry {
        std::vector<std::string> dependencies;
        engine::Hash128 hash;
    };
    engine::Ref<engine::AssetBundleManifest> _manifest;
    std::set<std::string> _allAssetBundles;
    std::map<std::string, ManifestEntry> _entries;
    std::map<std::string, std::shared_ptr<AssetBundleLoadTask>> _assetBundleTaskDic;
    std::string _runtimePersistentDataPath;
    std::string _streamingAssetsUrl;
};

} // namespace Zor
