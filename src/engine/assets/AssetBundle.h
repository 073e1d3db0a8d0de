#pragma once
// A loaded bundle: named assets of declared kinds, decoded on first load and kept until the
// bundle is unloaded. See docs/bundles.md for the file format.
//
// - LoadAsset(name, type) gives the asset when it exists and is of that type (honouring
//   inheritance; Object::StaticType() takes any kind), else null. Loading it again gives the same
//   object while it lives.
// - Unload(false) drops the bundle and keeps what was loaded from it; Unload(true) destroys every
//   object loaded from it as well (they read as destroyed at once). Either way the bundle object
//   itself is destroyed.
// - Two bundles of one name cannot be loaded at once: the second load logs an error and gives null.
// - Asynchronous loads finish in a later frame (at the earliest the next one), never inside the call;
//   a bundle of a large content decodes meanwhile on a thread of its own (BundleDecode).
#include "engine/assets/BundleArchive.h"
#include "engine/assets/BundleDecode.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetBundleRequest;
class AssetBundleCreateRequest;

class AssetBundle final : public Object {
    ZOR_OBJECT(AssetBundle, Object, "AssetBundle")
public:
    explicit AssetBundle(BundleArchive archive);
    ~AssetBundle() override;

    // Null, with an error line, when the bytes are not a bundle or its name is already loaded.
    static AssetBundle* LoadFromMemory(std::span<const std::uint8_t> bytes);
    static AssetBundle* LoadFromFile(const std::string& path);
    // Null, with an error line, when a bundle of the archive's name is already loaded.
    static AssetBundle* LoadFromArchive(BundleArchive archive);
    // The file is read at once; the bundle is decoded meanwhile.
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromMemoryAsync(std::vector<std::uint8_t> bytes);
    static std::shared_ptr<AssetBundleCreateRequest> LoadFromFileAsync(std::string path);

    static AssetBundle* FindLoaded(std::string_view bundleName);
    static std::vector<AssetBundle*> GetAllLoadedAssetBundles();

    const std::string& bundleName() const { return archive_.bundleName; }
    bool Contains(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    // The declared kind of an asset ("" when absent).
    std::string KindOf(std::string_view assetName) const;

    Object* LoadAsset(std::string_view assetName, const TypeInfo& type = Object::StaticType());
    template <typename T> T* LoadAsset(std::string_view assetName) {
        return static_cast<T*>(LoadAsset(assetName, T::StaticType()));
    }
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string assetName,
                                                       const TypeInfo& type = Object::StaticType());

    void Unload(bool unloadAllLoadedObjects);

protected:
    void OnObjectDestroy() override;

private:
    struct Slot {
        const BundleArchive::Asset* asset;
        Ref<Object> loaded;
        std::vector<Ref<Object>> parts; // objects made along with it (atlas pages)
        bool decoding;
    };
    Slot* FindSlot(std::string_view assetName);
    Object* Decode(Slot& slot);
    // Replaces {"asset": "name"} and {"asset": "name@bundle"} by {"ext": i}.
    void ResolveAssets(nlohmann::json& value, std::vector<Ref<Object>>& externals);

    BundleArchive archive_;
    std::vector<Slot> slots_;
    bool registered_ = false;
};

// An asset loaded from a bundle in a later frame.
class AssetBundleRequest : public AsyncOperation {
public:
    AssetBundleRequest(AssetBundle* bundle, std::string assetName, const TypeInfo& type);
    bool isDone() const override;
    // The asset (null when absent, of another kind or the bundle is gone); valid once done.
    Object* asset();

private:
    Ref<AssetBundle> bundle_;
    std::string assetName_;
    const TypeInfo* type_;
    std::int64_t frame_;
    bool taken_ = false;
    Ref<Object> asset_;
};

// A bundle loaded from bytes or a file in a later frame.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    explicit AssetBundleCreateRequest(std::vector<std::uint8_t> bytes);
    explicit AssetBundleCreateRequest(std::string path);
    bool isDone() const override;
    // The bundle, or null (with an error line) when the data was not one; valid once done.
    AssetBundle* assetBundle();

private:
    void Start(std::vector<std::uint8_t> bytes);

    std::int64_t frame_;
    std::string failure_; // the error line when there was nothing to decode
    std::unique_ptr<BundleDecode> decode_;
    bool taken_ = false;
    Ref<AssetBundle> bundle_;
};

} // namespace engine
