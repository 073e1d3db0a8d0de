#pragma once
// Asset housekeeping for the whole engine.
#include <cstddef>

namespace engine {

class Resources {
public:
    // Unloads every asset that nothing references any more (see
    // ObjectStore::DestroyUnreferencedAssets). Loaded bundles stay until they are unloaded.
    // Returns how many assets went.
    static std::size_t UnloadUnusedAssets();
};

} // namespace engine
