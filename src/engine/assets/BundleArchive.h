#pragma once
// The container of a bundle file: a zip archive holding "bundle.json" (the bundle's name and its
// assets: name, kind, file) and the asset files it names. See docs/bundles.md for the format.
// Reading checks the container and the index, not the assets' own data (decoded on load).
#include <cstdint>
#include <map>
#include <optional>
#include <span>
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
    };

    std::string bundleName;
    std::vector<Asset> assets;
    std::map<std::string, std::vector<std::uint8_t>> files; // every file but the index

    // Nothing, with `error` set, when the bytes are not a bundle.
    static std::optional<BundleArchive> Read(std::span<const std::uint8_t> bytes,
                                             std::string* error = nullptr);
    // The archive's bytes; the same content always gives the same bytes.
    std::vector<std::uint8_t> Write() const;

    const std::vector<std::uint8_t>* File(const std::string& name) const;
    // The known kinds: text, bytes, texture, atlas, template, scene, shadervariants, manifest.
    static bool IsKnownKind(const std::string& kind);
};

} // namespace engine
