#include "engine/assets/Resources.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectStore.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace engine {

namespace {

// Name -> instance id of the texture loaded for it (ids are never reused).
std::map<std::string, int, std::less<>>& Loaded() {
    static std::map<std::string, int, std::less<>> loaded;
    return loaded;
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

} // namespace engine
