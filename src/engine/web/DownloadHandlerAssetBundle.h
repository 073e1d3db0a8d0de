#pragma once
// Receives a bundle file and loads it once the transfer is complete. A body that is not a bundle
// (or names a bundle already loaded) finishes the request with an error.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Hash128.h"
#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/WebRequest.h"

namespace engine {

class DownloadHandlerAssetBundle : public DownloadHandlerBuffer {
public:
    void Complete(bool success) override;
    // The loaded bundle; null before completion or after a failure.
    AssetBundle* assetBundle() const { return bundle_.get(); }

private:
    Ref<AssetBundle> bundle_;
};

// Requests of the three download kinds.
class WebRequestAssetBundle {
public:
    // `cacheVersion` names the bundle's content (the engine keeps no disk cache of bundles, so it
    // only documents the request); `crc` 0 means no check, otherwise the bundle file's
    // CRC-32/MPEG-2 must equal it.
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, Hash128 cacheVersion = {},
                                                      std::uint32_t crc = 0);
};

} // namespace engine
