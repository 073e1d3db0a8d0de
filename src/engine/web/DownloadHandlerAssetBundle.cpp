#include "engine/web/DownloadHandlerAssetBundle.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// CRC-32/MPEG-2, as the bundle tools compute it over a bundle file.
std::uint32_t Crc32Mpeg2(std::span<const std::uint8_t> data) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : data) {
        crc ^= static_cast<std::uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i) {
            crc = crc & 0x80000000u ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
        }
    }
    return crc;
}

class CheckedBundleHandler : public DownloadHandlerAssetBundle {
public:
    explicit CheckedBundleHandler(std::uint32_t crc) : crc_(crc) {}
    void Complete(bool success) override {
        if (success && crc_ != 0 && Crc32Mpeg2(data()) != crc_) {
            SetError("CRC Mismatch. Provided " + std::to_string(crc_) + ", calculated " +
                     std::to_string(Crc32Mpeg2(data())));
            return;
        }
        DownloadHandlerAssetBundle::Complete(success);
    }

private:
    std::uint32_t crc_;
};

} // namespace

void DownloadHandlerAssetBundle::Complete(bool success) {
    if (!success) {
        return;
    }
    std::string error;
    auto archive = BundleArchive::Read(data(), &error);
    if (!archive) {
        SetError("Failed to decompress data for the AssetBundle: " + error);
        return;
    }
    if (AssetBundle::FindLoaded(archive->bundleName)) {
        SetError("The AssetBundle '" + archive->bundleName +
                 "' can't be loaded because another AssetBundle with the same name is already loaded.");
        return;
    }
    bundle_ = AssetBundle::LoadFromMemory(data());
    TakeData(); // the bundle keeps its own copy
}

std::shared_ptr<WebRequest> WebRequestAssetBundle::GetAssetBundle(std::string url, Hash128,
                                                                  std::uint32_t crc) {
    auto req = WebRequest::Get(std::move(url));
    if (crc != 0) {
        req->SetDownloadHandler(std::make_unique<CheckedBundleHandler>(crc));
    } else {
        req->SetDownloadHandler(std::make_unique<DownloadHandlerAssetBundle>());
    }
    return req;
}

} // namespace engine
