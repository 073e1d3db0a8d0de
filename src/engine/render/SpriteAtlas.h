#pragma once
// Named sprites over one or more page textures. The atlas keeps each sprite's description;
// GetSprite and GetSprites make new sprite objects on every call, named "<name>(Clone)", which
// belong to the caller (destroy them when done).
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SpriteAtlas final : public Object {
    ZOR_OBJECT(SpriteAtlas, Object, "SpriteAtlas")
public:
    struct Entry {
        std::string name;
        int page = 0;
        Rect rect;
        Vector2 pivot{0.5f, 0.5f}; // normalised
        float pixelsPerUnit = 100.0f;
        Vector4 border;
    };

    SpriteAtlas() = default;
    explicit SpriteAtlas(std::string name) { SetName(std::move(name)); }

    // Building (bundles and tests). AddPage gives the page's index.
    int AddPage(Texture2D* page);
    // The entry's page must exist; a second entry of the same name replaces the first.
    void AddSprite(Entry entry);

    int spriteCount() const { return static_cast<int>(entries_.size()); }
    int pageCount() const { return static_cast<int>(pages_.size()); }
    Texture2D* GetPage(int index) const;
    const std::vector<Entry>& entries() const { return entries_; }

    // A new sprite "<name>(Clone)", or null when the atlas has no sprite of that name.
    Sprite* GetSprite(std::string_view name) const;
    // A new sprite for every entry, in entry order.
    std::vector<Sprite*> GetSprites() const;

private:
    Sprite* MakeSprite(const Entry& e) const;
    std::vector<Ref<Texture2D>> pages_;
    std::vector<Entry> entries_;
};

} // namespace engine
