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

std::string AlreadyLoaded(const std::string& bundleName) {
    return "The AssetBundle '" + bundleName +
           "' can't be loaded because another AssetBundle with the same name is already loaded.";
}

std::string NotABundle(const std::string& error) {
    return "Failed to decompress data for the AssetBundle: " + error;
}

} // namespace

void DownloadHandlerAssetBundle::Complete(bool success) {
    if (!success) {
        return;
    }
    if (crc_ != 0) {
        if (const std::uint32_t crc = Crc32Mpeg2(data()); crc != crc_) {
            SetError("CRC Mismatch. Provided " + std::to_string(crc_) + ", calculated " +
                     std::to_string(crc));
            return;
        }
    }
    std::string error;
    auto header = BundleArchive::ReadHeader(data(), &error);
    if (!header) {
        SetError(NotABundle(error));
        return;
    }
    if (AssetBundle::FindLoaded(header->bundleName)) {
        SetError(AlreadyLoaded(header->bundleName));
        return;
    }
    decode_ = std::make_unique<BundleDecode>(TakeData(), header->contentSize);
    if (decode_->isDone()) {
        TakeDecoded();
    }
}

bool DownloadHandlerAssetBundle::Completing() {
    if (!decode_) {
        return false;
    }
    if (!decode_->isDone()) {
        return true;
    }
    TakeDecoded();
    return false;
}

void DownloadHandlerAssetBundle::TakeDecoded() {
    std::string error;
    auto archive = decode_->Take(&error);
    decode_.reset();
    if (!archive) {
        SetError(NotABundle(error));
    } else if (AssetBundle::FindLoaded(archive->bundleName)) { // loaded meanwhile
        SetError(AlreadyLoaded(archive->bundleName));
    } else {
        bundle_ = AssetBundle::LoadFromArchive(std::move(*archive));
    }
}

std::shared_ptr<WebRequest> WebRequestAssetBundle::GetAssetBundle(std::string url, Hash128 cacheVersion,
                                                                  std::uint32_t crc) {
    auto req = WebRequest::Get(std::move(url));
    req->SetDownloadHandler(std::make_unique<DownloadHandlerAssetBundle>(cacheVersion, crc));
    return req;
}

} // namespace engine
