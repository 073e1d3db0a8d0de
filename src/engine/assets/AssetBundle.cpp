#include "engine/assets/AssetBundle.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/MeshJson.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ObjectTree.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/ShaderVariantCollection.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextAsset.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace engine {

using nlohmann::json;

namespace {

std::vector<AssetBundle*>& Loaded() {
    static std::vector<AssetBundle*> loaded;
    return loaded;
}

json ParseJson(const std::vector<std::uint8_t>& bytes) {
    return json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

template <typename T, typename... Args> T* Make(std::string_view name, Args&&... args) {
    T* object = ObjectStore::Create<T>(std::forward<Args>(args)...);
    object->SetName(std::string(name));
    return object;
}

Texture2D* DecodeTexture(std::string_view name, const std::vector<std::uint8_t>& bytes) {
    Texture2D* tex = Make<Texture2D>(name, 1, 1);
    if (!tex->LoadImage(bytes)) {
        Object::DestroyImmediate(tex);
        return nullptr;
    }
    return tex;
}

float Num(const json& a, std::size_t i, float fallback) {
    return a.is_array() && i < a.size() && a[i].is_number() ? a[i].get<float>() : fallback;
}

} // namespace

AssetBundle::AssetBundle(BundleArchive archive) : archive_(std::move(archive)) {
    SetName(archive_.bundleName);
    for (const auto& a : archive_.assets) {
        slots_.push_back({&a, {}, {}, false});
    }
}

AssetBundle::~AssetBundle() {
    OnObjectDestroy();
}

void AssetBundle::OnObjectDestroy() {
    if (registered_) {
        auto& loaded = Loaded();
        loaded.erase(std::remove(loaded.begin(), loaded.end(), this), loaded.end());
        registered_ = false;
    }
}

namespace {

std::string AlreadyLoaded(const std::string& bundleName) {
    return Format("The AssetBundle '{0}' can't be loaded because another AssetBundle with the same name is "
                  "already loaded.",
                  bundleName);
}

std::string NotABundle(const std::string& error) {
    return "AssetBundle: failed to load a bundle from memory: " + error;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string CannotOpen(const std::string& path) {
    return "AssetBundle: unable to open archive file: " + path;
}

} // namespace

AssetBundle* AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    std::string error;
    // The name first, from the index alone: a bundle already loaded is not decompressed for nothing.
    auto header = BundleArchive::ReadHeader(bytes, &error);
    if (!header) {
        Log::Error("{0}", NotABundle(error));
        return nullptr;
    }
    if (FindLoaded(header->bundleName)) {
        Log::Error("{0}", AlreadyLoaded(header->bundleName));
        return nullptr;
    }
    auto archive = BundleArchive::Read(bytes, &error);
    if (!archive) {
        Log::Error("{0}", NotABundle(error));
        return nullptr;
    }
    return LoadFromArchive(std::move(*archive));
}

AssetBundle* AssetBundle::LoadFromArchive(BundleArchive archive) {
    if (FindLoaded(archive.bundleName)) {
        Log::Error("{0}", AlreadyLoaded(archive.bundleName));
        return nullptr;
    }
    auto* bundle = ObjectStore::Create<AssetBundle>(std::move(archive));
    Loaded().push_back(bundle);
    bundle->registered_ = true;
    return bundle;
}

AssetBundle* AssetBundle::LoadFromFile(const std::string& path) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        Log::Error("{0}", CannotOpen(path));
        return nullptr;
    }
    return LoadFromMemory(*bytes);
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes) {
    return std::make_shared<AssetBundleCreateRequest>(std::move(bytes));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::LoadFromFileAsync(std::string path) {
    return std::make_shared<AssetBundleCreateRequest>(std::move(path));
}

AssetBundle* AssetBundle::FindLoaded(std::string_view bundleName) {
    for (AssetBundle* b : Loaded()) {
        if (b->bundleName() == bundleName) {
            return b;
        }
    }
    return nullptr;
}

std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
    return Loaded();
}

AssetBundle::Slot* AssetBundle::FindSlot(std::string_view assetName) {
    for (auto& s : slots_) {
        if (s.asset->name == assetName) {
            return &s;
        }
    }
    return nullptr;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const Slot& s) { return s.asset->name == assetName; });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> out;
    for (const auto& s : slots_) {
        out.push_back(s.asset->name);
    }
    return out;
}

std::string AssetBundle::KindOf(std::string_view assetName) const {
    for (const auto& s : slots_) {
        if (s.asset->name == assetName) {
            return s.asset->kind;
        }
    }
    return {};
}

Object* AssetBundle::LoadAsset(std::string_view assetName, const TypeInfo& type) {
    Slot* slot = FindSlot(assetName);
    if (!slot) {
        return nullptr;
    }
    Object* object = slot->loaded.get();
    if (!object) {
        if (slot->decoding) { // a template that names itself, directly or through others
            Log::Error("AssetBundle {0}: {1} refers to itself", bundleName(), assetName);
            return nullptr;
        }
        slot->decoding = true;
        object = Decode(*slot);
        slot->decoding = false;
        slot->loaded = object;
    }
    return object && object->Type().IsA(type) ? object : nullptr;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::LoadAssetAsync(std::string assetName, const TypeInfo& type) {
    return std::make_shared<AssetBundleRequest>(this, std::move(assetName), type);
}

void AssetBundle::ResolveAssets(json& value, std::vector<Ref<Object>>& externals) {
    if (value.is_object()) {
        if (auto a = value.find("asset"); a != value.end() && a->is_string() && value.size() == 1) {
            const std::string id = a->get<std::string>();
            const auto at = id.find('@');
            AssetBundle* bundle = at == std::string::npos ? this : FindLoaded(id.substr(at + 1));
            const std::string name = at == std::string::npos ? id : id.substr(0, at);
            Object* target = bundle ? bundle->LoadAsset(name) : nullptr;
            if (!target) {
                Log::Warning("AssetBundle {0}: referenced asset {1} is not loaded", bundleName(), id);
            }
            externals.push_back(Ref<Object>(target));
            value = json{{"ext", externals.size() - 1}};
            return;
        }
        for (auto& [key, v] : value.items()) {
            ResolveAssets(v, externals);
        }
    } else if (value.is_array()) {
        for (auto& v : value) {
            ResolveAssets(v, externals);
        }
    }
}

Object* AssetBundle::Decode(Slot& slot) {
    const auto& a = *slot.asset;
    const std::vector<std::uint8_t>& bytes = *archive_.File(a.file);
    auto fail = [&](std::string_view why) -> Object* {
        Log::Error("AssetBundle {0}: cannot load {1} ({2}): {3}", bundleName(), a.name, a.kind, why);
        return nullptr;
    };
    if (a.kind == "text" || a.kind == "bytes") {
        return Make<TextAsset>(a.name, std::vector<std::uint8_t>(bytes));
    }
    if (a.kind == "texture") {
        Texture2D* tex = DecodeTexture(a.name, bytes);
        return tex ? tex : fail("not a PNG or JPEG image");
    }
    if (a.kind == "font") {
        Font* font = Font::CreateFromMemory(std::vector<std::uint8_t>(bytes), a.face, a.name);
        return font ? font : fail("not a font file FreeType opens");
    }
    json data = ParseJson(bytes);
    if (data.is_discarded()) {
        return fail("not JSON");
    }
    if (a.kind == "manifest") {
        std::string error;
        AssetBundleManifest* m = AssetBundleManifest::FromJson(data, &error);
        if (m) {
            m->SetName(a.name);
        }
        return m ? m : fail(error);
    }
    if (a.kind == "atlas") {
        if (!data.is_object() || !data.contains("pages") || !data["pages"].is_array() ||
            !data.contains("sprites") || !data["sprites"].is_array()) {
            return fail("an atlas needs \"pages\" and \"sprites\" arrays");
        }
        std::vector<Texture2D*> pages;
        auto undo = [&](std::string_view why) {
            for (Texture2D* p : pages) {
                Object::DestroyImmediate(p);
            }
            return fail(why);
        };
        for (const auto& p : data["pages"]) {
            const auto* file = p.is_string() ? archive_.File(p.get<std::string>()) : nullptr;
            Texture2D* tex =
                file ? DecodeTexture(a.name + " page " + std::to_string(pages.size()), *file) : nullptr;
            if (!tex) {
                return undo("a page is missing or not an image");
            }
            pages.push_back(tex);
        }
        for (const auto& s : data["sprites"]) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || !s.contains("rect") ||
                !s["rect"].is_array()) {
                return undo("a sprite needs a name and a rect");
            }
            int page = s.value("page", 0);
            if (page < 0 || page >= static_cast<int>(pages.size())) {
                return undo("a sprite names a page that does not exist");
            }
        }
        auto* atlas = Make<SpriteAtlas>(a.name, a.name);
        for (Texture2D* p : pages) {
            atlas->AddPage(p);
            slot.parts.push_back(Ref<Object>(p));
        }
        for (const auto& s : data["sprites"]) {
            SpriteAtlas::Entry e;
            e.name = s["name"].get<std::string>();
            e.page = s.value("page", 0);
            const json& r = s["rect"];
            e.rect = Rect(Num(r, 0, 0), Num(r, 1, 0), Num(r, 2, 0), Num(r, 3, 0));
            if (auto p = s.find("pivot"); p != s.end()) {
                e.pivot = Vector2(Num(*p, 0, 0.5f), Num(*p, 1, 0.5f));
            }
            if (auto ppu = s.find("pixelsPerUnit"); ppu != s.end() && ppu->is_number()) {
                e.pixelsPerUnit = ppu->get<float>();
            }
            if (auto b = s.find("border"); b != s.end()) {
                e.border = Vector4(Num(*b, 0, 0), Num(*b, 1, 0), Num(*b, 2, 0), Num(*b, 3, 0));
            }
            atlas->AddSprite(std::move(e));
        }
        return atlas;
    }
    if (a.kind == "mesh") {
        std::string error;
        if (!MeshJson::Validate(data, &error)) {
            return fail(error);
        }
        auto* mesh = Make<Mesh>(a.name);
        MeshJson::Read(data, *mesh, nullptr);
        return mesh;
    }
    if (a.kind == "shadervariants") {
        if (!data.is_object() || !data.contains("variants") || !data["variants"].is_array()) {
            return fail("a shader variant collection needs a \"variants\" array");
        }
        auto* svc = Make<ShaderVariantCollection>(a.name);
        for (const auto& v : data["variants"]) {
            ShaderVariantCollection::Variant variant;
            variant.shader = v.is_object() ? v.value("shader", std::string()) : std::string();
            if (v.is_object() && v.contains("keywords") && v["keywords"].is_array()) {
                for (const auto& k : v["keywords"]) {
                    if (k.is_string()) {
                        variant.keywords.push_back(k.get<std::string>());
                    }
                }
            }
            svc->Add(std::move(variant));
        }
        return svc;
    }
    // Object trees: check the shape first, then resolve the asset references they make.
    std::string error;
    if (a.kind == "template") {
        if (!ObjectTree::Validate(data, &error)) {
            return fail(error);
        }
        std::vector<Ref<Object>> externals;
        ResolveAssets(data, externals);
        return Make<ObjectTemplate>(a.name, std::move(data), std::move(externals));
    }
    // scene
    if (!data.is_object() || !data.contains("roots") || !data["roots"].is_array()) {
        return fail("a scene needs a \"roots\" array");
    }
    for (const auto& root : data["roots"]) {
        if (!ObjectTree::Validate(root, &error)) {
            return fail(error);
        }
    }
    std::vector<Ref<Object>> externals;
    ResolveAssets(data["roots"], externals);
    return Make<SceneAsset>(a.name, std::move(data["roots"]), std::move(externals));
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    OnObjectDestroy();
    if (unloadAllLoadedObjects) {
        for (auto& slot : slots_) {
            if (Object* o = slot.loaded.get()) {
                DestroyImmediate(o);
            }
            for (auto& part : slot.parts) {
                if (Object* p = part.get()) {
                    DestroyImmediate(p);
                }
            }
        }
    }
    DestroyImmediate(this);
}

// ---- requests

namespace {
std::int64_t CurrentFrame() {
    return Time::frameCount();
}
} // namespace

AssetBundleRequest::AssetBundleRequest(AssetBundle* bundle, std::string assetName, const TypeInfo& type)
    : bundle_(bundle), assetName_(std::move(assetName)), type_(&type), frame_(CurrentFrame()) {}

bool AssetBundleRequest::isDone() const {
    return CurrentFrame() > frame_;
}

Object* AssetBundleRequest::asset() {
    if (!isDone()) {
        return nullptr;
    }
    if (!taken_) {
        taken_ = true;
        if (AssetBundle* b = bundle_.get()) {
            asset_ = b->LoadAsset(assetName_, *type_);
        }
    }
    return asset_.get();
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::vector<std::uint8_t> bytes) : frame_(CurrentFrame()) {
    Start(std::move(bytes));
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::string path) : frame_(CurrentFrame()) {
    if (auto bytes = ReadFile(path)) {
        Start(std::move(*bytes));
    } else {
        failure_ = CannotOpen(path);
    }
}

void AssetBundleCreateRequest::Start(std::vector<std::uint8_t> bytes) {
    std::string error;
    auto header = BundleArchive::ReadHeader(bytes, &error);
    if (!header) {
        failure_ = NotABundle(error);
    } else if (AssetBundle::FindLoaded(header->bundleName)) {
        failure_ = AlreadyLoaded(header->bundleName);
    } else {
        decode_ = std::make_unique<BundleDecode>(std::move(bytes), header->contentSize);
    }
}

bool AssetBundleCreateRequest::isDone() const {
    return CurrentFrame() > frame_ && (!decode_ || decode_->isDone());
}

AssetBundle* AssetBundleCreateRequest::assetBundle() {
    if (!isDone()) {
        return nullptr;
    }
    if (!taken_) {
        taken_ = true;
        std::optional<BundleArchive> archive;
        if (decode_) {
            archive = decode_->Take(&failure_);
            decode_.reset();
            failure_ = archive ? std::string() : NotABundle(failure_);
        }
        if (archive) {
            bundle_ = AssetBundle::LoadFromArchive(std::move(*archive));
        } else {
            Log::Error("{0}", failure_);
        }
    }
    return bundle_.get();
}

} // namespace engine
