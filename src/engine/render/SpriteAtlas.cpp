#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

int SpriteAtlas::AddPage(Texture2D* page) {
    pages_.emplace_back(page);
    return static_cast<int>(pages_.size()) - 1;
}

void SpriteAtlas::AddSprite(Entry entry) {
    if (entry.page < 0 || entry.page >= pageCount()) {
        throw std::out_of_range("SpriteAtlas.AddSprite: no page " + std::to_string(entry.page) +
                                " for sprite " + entry.name);
    }
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == entry.name; });
    if (it != entries_.end()) {
        *it = std::move(entry);
    } else {
        entries_.push_back(std::move(entry));
    }
}

Texture2D* SpriteAtlas::GetPage(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<std::size_t>(index)].get() : nullptr;
}

Sprite* SpriteAtlas::MakeSprite(const Entry& e) const {
    Sprite* s = Sprite::Create(GetPage(e.page), e.rect, e.pivot, e.pixelsPerUnit, e.border);
    s->SetName(e.name + "(Clone)");
    return s;
}

Sprite* SpriteAtlas::GetSprite(std::string_view name) const {
    for (const Entry& e : entries_) {
        if (e.name == name) {
            return MakeSprite(e);
        }
    }
    return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> out;
    out.reserve(entries_.size());
    for (const Entry& e : entries_) {
        out.push_back(MakeSprite(e));
    }
    return out;
}

} // namespace engine
