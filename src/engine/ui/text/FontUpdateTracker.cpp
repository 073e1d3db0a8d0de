#include "engine/ui/text/FontUpdateTracker.h"

#include "engine/render/Font.h"
#include "engine/ui/text/Text.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
struct Entry {
    Ref<Font> font;
    std::vector<Ref<Text>> texts;
};

struct Tracker {
    std::vector<Entry> entries;
    int listener = 0; // the font-rebuilt listener while any text is tracked
};

Tracker& T() {
    static Tracker t;
    return t;
}

void Prune() {
    auto& entries = T().entries;
    for (Entry& e : entries) {
        std::erase_if(e.texts, [](const Ref<Text>& t) { return !t; });
    }
    std::erase_if(entries, [](const Entry& e) { return !e.font || e.texts.empty(); });
    if (entries.empty() && T().listener != 0) {
        Font::RemoveTextureRebuiltListener(T().listener);
        T().listener = 0;
    }
}
} // namespace

void FontUpdateTracker::TrackText(Text* text) {
    Font* font = text ? text->font() : nullptr;
    if (!font) {
        return;
    }
    Tracker& t = T();
    auto it = std::find_if(t.entries.begin(), t.entries.end(),
                           [font](const Entry& e) { return e.font.get() == font; });
    if (it == t.entries.end()) {
        t.entries.push_back({font, {}});
        it = t.entries.end() - 1;
    }
    if (std::find(it->texts.begin(), it->texts.end(), Ref<Text>(text)) == it->texts.end()) {
        it->texts.emplace_back(text);
    }
    if (t.listener == 0) {
        t.listener = Font::AddTextureRebuiltListener([](Font* rebuilt) { Text::RebuildForFont(rebuilt); });
    }
}

void FontUpdateTracker::UntrackText(Text* text) {
    for (Entry& e : T().entries) {
        std::erase_if(e.texts, [text](const Ref<Text>& t) { return t.get() == text; });
    }
    Prune();
}

std::vector<Text*> FontUpdateTracker::TextsOf(const Font* font) {
    std::vector<Text*> out;
    for (const Entry& e : T().entries) {
        if (e.font.get() != font) {
            continue;
        }
        for (const Ref<Text>& ref : e.texts) {
            Text* text = ref.get();
            if (text && !text->destroyPending()) {
                out.push_back(text);
            }
        }
    }
    return out;
}

void FontUpdateTracker::Reset() {
    Tracker& t = T();
    if (t.listener != 0) {
        Font::RemoveTextureRebuiltListener(t.listener);
    }
    t.listener = 0;
    t.entries.clear();
}

} // namespace engine
