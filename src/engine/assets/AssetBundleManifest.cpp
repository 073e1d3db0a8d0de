#include "engine/assets/AssetBundleManifest.h"

#include "engine/core/ObjectStore.h"

#include <memory>

namespace engine {

using nlohmann::json;

AssetBundleManifest* AssetBundleManifest::FromJson(const json& data, std::string* error) {
    auto fail = [&](const char* what) -> AssetBundleManifest* {
        if (error) {
            *error = what;
        }
        return nullptr;
    };
    if (!data.is_object() || !data.contains("bundles") || !data["bundles"].is_array()) {
        return fail("a manifest needs a \"bundles\" array");
    }
    auto manifest = std::make_unique<AssetBundleManifest>();
    manifest->SetName("AssetBundleManifest");
    for (const auto& b : data["bundles"]) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            return fail("a manifest bundle needs a name");
        }
        Entry e;
        e.name = b["name"].get<std::string>();
        if (auto d = b.find("dependencies"); d != b.end()) {
            if (!d->is_array()) {
                return fail("\"dependencies\" is not an array");
            }
            for (const auto& dep : *d) {
                if (!dep.is_string()) {
                    return fail("a dependency is not a string");
                }
                e.dependencies.push_back(dep.get<std::string>());
            }
        }
        if (auto h = b.find("hash"); h != b.end()) {
            auto hash = h->is_string() ? Hash128::Parse(h->get<std::string>()) : std::nullopt;
            if (!hash) {
                return fail("\"hash\" is not 32 hex digits");
            }
            e.hash = *hash;
        }
        if (manifest->Contains(e.name)) {
            return fail("a bundle is listed twice");
        }
        manifest->Add(std::move(e));
    }
    return static_cast<AssetBundleManifest*>(ObjectStore::Adopt(std::move(manifest)));
}

json AssetBundleManifest::ToJson() const {
    json bundles = json::array();
    for (const auto& e : entries_) {
        bundles.push_back({{"name", e.name}, {"dependencies", e.dependencies}, {"hash", e.hash.ToString()}});
    }
    return json{{"bundles", bundles}};
}

void AssetBundleManifest::Add(Entry entry) {
    index_[entry.name] = entries_.size();
    entries_.push_back(std::move(entry));
}

const AssetBundleManifest::Entry* AssetBundleManifest::Find(std::string_view bundleName) const {
    auto it = index_.find(bundleName);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& e : entries_) {
        out.push_back(e.name);
    }
    return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    const Entry* e = Find(bundleName);
    return e ? e->dependencies : std::vector<std::string>{};
}

Hash128 AssetBundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const Entry* e = Find(bundleName);
    return e ? e->hash : Hash128{};
}

bool AssetBundleManifest::Contains(std::string_view bundleName) const {
    return Find(bundleName) != nullptr;
}

} // namespace engine
