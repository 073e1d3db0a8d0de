#pragma once
// The bundle manifest: every bundle name, each bundle's direct dependencies in order, and each
// bundle's 128-bit content hash. Stored as the asset "AssetBundleManifest" (kind "manifest") of
// the bundle "Resource"; see docs/bundles.md.
#include "engine/assets/Hash128.h"
#include "engine/core/Object.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundleManifest final : public Object {
    ZOR_OBJECT(AssetBundleManifest, Object, "AssetBundleManifest")
public:
    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;
        Hash128 hash;
    };

    // Null, with `error` set, when the data is not a manifest.
    static AssetBundleManifest* FromJson(const nlohmann::json& data, std::string* error = nullptr);
    nlohmann::json ToJson() const;

    void Add(Entry entry);
    // Every bundle name, in manifest order.
    std::vector<std::string> GetAllAssetBundles() const;
    // Direct dependencies in order; empty for an unknown name.
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    // The zero hash for an unknown name.
    Hash128 GetAssetBundleHash(std::string_view bundleName) const;
    bool Contains(std::string_view bundleName) const;

private:
    const Entry* Find(std::string_view bundleName) const;
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

} // namespace engine
