#pragma once
// Receives a bundle file and loads it once the transfer is complete. A body that is not a bundle
// (or names a bundle already loaded) finishes the request with an error.
//
// The name is read from the bundle's index alone, so a bundle already loaded is refused without
// decompressing it; the body is then decoded once (BundleDecode: a large one on a thread of its
// own while the request stays in progress) and only the bundle keeps the content.
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleDecode.h"
#include "engine/assets/Hash128.h"
#include "engine/web/DownloadHandlerBuffer.h"
#include "engine/web/WebRequest.h"

#include <cstdint>
#include <memory>

namespace engine {

class DownloadHandlerAssetBundle : public DownloadHandlerBuffer {
public:
    explicit DownloadHandlerAssetBundle(Hash128 cacheVersion = {}, std::uint32_t crc = 0)
        : cacheVersion_(cacheVersion), crc_(crc) {}

    void Complete(bool success) override;
    bool Completing() override;
    // The loaded bundle; null before completion or after a failure.
    AssetBundle* assetBundle() const { return bundle_.get(); }
    // As the request was made.
    Hash128 cacheVersion() const { return cacheVersion_; }
    std::uint32_t crc() const { return crc_; }

private:
    void TakeDecoded();

    Hash128 cacheVersion_;
    std::uint32_t crc_;
    std::unique_ptr<BundleDecode> decode_;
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
