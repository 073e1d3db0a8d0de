#include "engine/assets/Resources.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace engine {

namespace {

using LoadedTable = std::map<std::string, int, std::less<>>;

// Name -> instance id of the texture loaded for it (ids are never reused).
LoadedTable& Loaded() {
    static LoadedTable loaded;
    return loaded;
}

// The same for fonts.
LoadedTable& LoadedFonts() {
    static LoadedTable loaded;
    return loaded;
}

// A name that stays inside the Resources folder: relative, without a ".." step out of it.
bool InsideResources(std::string_view name) {
    const std::filesystem::path path{std::string(name)};
    if (path.empty() || path.has_root_name() || path.has_root_directory()) {
        return false;
    }
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return in ? std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})
              : std::vector<std::uint8_t>{};
}

} // namespace

std::size_t Resources::UnloadUnusedAssets() {
    return ObjectStore::DestroyUnreferencedAssets(
        [](const Object& o) { return o.Type().IsA(AssetBundle::StaticType()); });
}

Texture2D* Resources::LoadTexture(std::string_view name) {
    auto& loaded = Loaded();
    if (auto it = loaded.find(name); it != loaded.end()) {
        if (auto* texture = Cast<Texture2D>(ObjectStore::Find(it->second));
            texture && !texture->destroyPending()) {
            return texture;
        }
    }
    if (!InsideResources(name)) {
        Log::Error("Resources.LoadTexture: '{0}' names no file inside the Resources folder", name);
        return nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(Application::dataPath()) / "Resources";
    for (const char* extension : {".png", ".jpg"}) {
        const std::vector<std::uint8_t> bytes = ReadFile(folder / (std::string(name) + extension));
        if (bytes.empty()) {
            continue;
        }
        auto* texture = ObjectStore::Create<Texture2D>(1, 1);
        if (!texture->LoadImage(bytes)) {
            Object::DestroyImmediate(texture);
            continue;
        }
        texture->SetName(std::string(name));
        loaded.insert_or_assign(std::string(name), texture->GetInstanceID());
        return texture;
    }
    return nullptr;
}

Font* Resources::LoadFont(std::string_view name) {
    auto& loaded = LoadedFonts();
    if (auto it = loaded.find(name); it != loaded.end()) {
        if (auto* font = Cast<Font>(ObjectStore::Find(it->second)); font && !font->destroyPending()) {
            return font;
        }
    }
    if (!InsideResources(name)) {
        Log::Error("Resources.LoadFont: '{0}' names no file inside the Resources folder", name);
        return nullptr;
    }
    const std::filesystem::path folder = std::filesystem::path(Application::dataPath()) / "Resources";
    for (const char* extension : {".ttf", ".ttc", ".otf"}) {
        std::vector<std::uint8_t> bytes = ReadFile(folder / (std::string(name) + extension));
        if (bytes.empty()) {
            continue;
        }
        if (Font* font = Font::CreateFromMemory(std::move(bytes), 0, std::string(name))) {
            loaded.insert_or_assign(std::string(name), font->GetInstanceID());
            return font;
        }
    }
    return nullptr;
}

} // namespace engine
