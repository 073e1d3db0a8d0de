// The manifest reader: the bundle manifest from untrusted JSON, and the bundle loader over it
// (variant remap, dependency walk with its cycle check and depth limit, poll and release).
#include "engine/assets/AssetBundleManifest.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Platform.h"
#include "resources/AssetBundleLoadManager.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool ready = [] {
        engine::Log::SetEcho(false);
        engine::Platform::Reset((std::filesystem::temp_directory_path() / "zor-fuzz-manifest").string());
        return true;
    }();
    (void)ready;
    const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, false);
    if (json.is_discarded()) {
        return 0;
    }
    engine::Ref<engine::AssetBundleManifest> manifest = engine::AssetBundleManifest::FromJson(json);
    if (manifest) {
        Zor::AssetBundleLoadManager loader(manifest.get());
        std::vector<std::shared_ptr<Zor::AssetBundleLoadTask>> tasks;
        for (const auto& name : manifest->GetAllAssetBundles()) {
            tasks.push_back(loader.LoadAssetBundle(name));
            loader.IsLoadTaskDone(tasks.back());
        }
        for (const auto& task : tasks) {
            loader.UnloadAssetBundle(task);
        }
        for (const auto& name : manifest->GetAllAssetBundles()) {
            if (loader.FindTask(name)) {
                std::abort(); // every reference was given back, so no task may stay
            }
        }
    }
    engine::ObjectStore::DestroyAll();
    return 0;
}
