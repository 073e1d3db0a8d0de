#pragma once
// The container of a bundle file: a zip archive holding "bundle.json" (the bundle's name and its
// assets: name, kind, file) and the asset files it names. See docs/bundles.md for the format.
// Reading checks the container and the index, not the assets' own data (decoded on load).
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace engine {

struct BundleArchive {
    static constexpr const char* kIndexFile = "bundle.json";
    static constexpr const char* kFormat = "zor-bundle";
    static constexpr int kVersion = 1;

    struct Asset {
        std::string name;
        std::string kind;
        std::string file;
        int face = 0; // fonts: the face of a collection file, "options": {"face": n} (written when not 0)
    };

    std::string bundleName;
    std::vector<Asset> assets;
    std::map<std::string, std::vector<std::uint8_t>> files; // every file but the index

    struct Header {
        std::string bundleName;
        std::uint64_t contentSize = 0; // every file's size once decompressed, the index's included
    };

    // The name and the content size from the archive's directory and its index alone: no asset
    // file is decompressed. Nothing, with `error` set, when the container or the index is not a
    // bundle's (the asset list itself is checked by Read).
    static std::optional<Header> ReadHeader(std::span<const std::uint8_t> bytes,
                                            std::string* error = nullptr);
    // Nothing, with `error` set, when the bytes are not a bundle or `stop` was requested meanwhile.
    static std::optional<BundleArchive> Read(std::span<const std::uint8_t> bytes,
                                             std::string* error = nullptr, std::stop_token stop = {});
    // The archive's bytes; the same content always gives the same bytes.
    std::vector<std::uint8_t> Write() const;

    const std::vector<std::uint8_t>* File(const std::string& name) const;
    // The known kinds: text, bytes, texture, atlas, template, scene, shadervariants, manifest, font.
    static bool IsKnownKind(const std::string& kind);
};

} // namespace engine
