// The bundle reader: container, index and every asset's data, from untrusted bytes.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetEcho(false);
        return true;
    }();
    (void)quiet;
    if (engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory({data, size})) {
        for (const auto& name : bundle->GetAllAssetNames()) {
            if (auto* t = bundle->LoadAsset<engine::ObjectTemplate>(name)) {
                engine::Instantiate(t);
            }
            bundle->LoadAsset(name);
        }
        bundle->Unload(true);
    }
    engine::ObjectStore::DestroyAll();
    return 0;
}
