#include "engine/render/Font.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectStore.h"
#include "engine/render/FreeTypeGlyphSource.h"
#include "engine/render/Shader.h"
#include "engine/render/Utf8Codec.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <utility>

namespace engine {

namespace {

constexpr int kInitialAtlas = 512;
constexpr int kMaxAtlas = 4096;

std::vector<std::string> BuiltInFontFiles() {
    return {Application::dataPath() + "/Resources/fonts/default.ttf",
            "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

struct Statics {
    int initialAtlas = kInitialAtlas;
    int maxAtlas = kMaxAtlas;
    std::vector<std::pair<int, std::function<void(Font*)>>> listeners;
    int nextListener = 1;
    bool filesSet = false;
    std::vector<std::string> files;
    Ref<Font> defaultFont;
    bool defaultMissingLogged = false;
};

Statics& S() {
    static Statics s;
    return s;
}

int PowerOfTwoAtLeast(int v) {
    int p = 1;
    while (p < v && p < (1 << 30)) {
        p <<= 1;
    }
    return p;
}

int Resolve(int size, int fontSize) {
    return size > 0 ? size : fontSize;
}

bool ReadFile(const std::string& path, std::vector<std::uint8_t>& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

} // namespace

Font::Font(std::unique_ptr<GlyphSource> source, std::string name, bool dynamic, int fontSize)
    : source_(std::move(source)), dynamic_(dynamic), fontSize_(fontSize > 0 ? fontSize : 16),
      atlas_(S().initialAtlas, S().initialAtlas), maxAtlasSize_(S().maxAtlas) {
    SetName(std::move(name));
    auto* texture = ObjectStore::Create<Texture2D>(atlas_.width(), atlas_.height(), TextureFormat::Alpha8);
    texture->SetName(this->name() + " Texture");
    texture_ = texture;
    auto* material = ObjectStore::Create<Material>(Shader::Find("UI/Default"));
    material->SetName(this->name() + " Material");
    material->SetMainTexture(texture);
    material_ = material;
}

Font::~Font() = default;

void Font::OnObjectDestroy() {
    // The texture and the material are the font's own.
    if (Texture2D* t = texture_.get()) {
        Object::DestroyImmediate(t);
    }
    if (Material* m = material_.get()) {
        Object::DestroyImmediate(m);
    }
}

Font* Font::CreateFromFile(const std::string& path, int faceIndex) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFile(path, bytes)) {
        Log::Error("Font: cannot read the font file '{0}'", path);
        return nullptr;
    }
    std::string error;
    auto source = FreeTypeGlyphSource::Open(std::move(bytes), faceIndex, &error);
    if (!source) {
        Log::Error("Font: '{0}' is no font: {1}", path, error);
        return nullptr;
    }
    return CreateFromSource(std::move(source), std::filesystem::path(path).stem().string());
}

Font* Font::CreateFromMemory(std::vector<std::uint8_t> bytes, int faceIndex, std::string name) {
    std::string error;
    auto source = FreeTypeGlyphSource::Open(std::move(bytes), faceIndex, &error);
    if (!source) {
        Log::Error("Font: '{0}' is no font: {1}", name, error);
        return nullptr;
    }
    return CreateFromSource(std::move(source), std::move(name));
}

Font* Font::CreateFromSource(std::unique_ptr<GlyphSource> source, std::string name, bool dynamic,
                             int fontSize) {
    if (!source) {
        return nullptr;
    }
    return ObjectStore::Create<Font>(std::move(source), std::move(name), dynamic, fontSize);
}

Font* Font::GetDefault() {
    Statics& s = S();
    if (Font* f = s.defaultFont.get()) {
        return f;
    }
    for (const std::string& path : DefaultFontFiles()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            continue;
        }
        if (Font* f = CreateFromFile(path, 0)) {
            f->SetHideFlags(HideFlags::DontUnloadUnusedAsset);
            s.defaultFont = f;
            return f;
        }
    }
    if (!s.defaultMissingLogged) {
        s.defaultMissingLogged = true;
        std::string list;
        for (const std::string& path : DefaultFontFiles()) {
            list += (list.empty() ? "" : ", ") + path;
        }
        Log::Error("Font: no built-in font; none of these files is a readable font: {0}", list);
    }
    return nullptr;
}

void Font::SetDefaultFontFiles(std::vector<std::string> paths) {
    Statics& s = S();
    s.files = std::move(paths);
    s.filesSet = true;
    s.defaultFont.reset();
    s.defaultMissingLogged = false;
}

const std::vector<std::string>& Font::DefaultFontFiles() {
    Statics& s = S();
    if (!s.filesSet) {
        // The data path may change until the first use (tests, the player's options).
        s.files = BuiltInFontFiles();
    }
    return s.files;
}

LineMetrics Font::metrics(int size) const {
    return source_->Metrics(Resolve(size, fontSize_));
}

bool Font::HasCharacter(char32_t ch) const {
    return source_->HasGlyph(ch);
}

void Font::RequestCharactersInTexture(std::string_view utf8, int size, FontStyle style) {
    std::u32string chars;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        i += utf8::DecodeAt(utf8, i, cp);
        chars.push_back(cp);
    }
    RequestCharactersInTexture(std::u32string_view(chars), size, style);
}

void Font::RequestCharactersInTexture(std::u32string_view chars, int size, FontStyle style) {
    size = Resolve(size, fontSize_);
    std::vector<GlyphKey> requested;
    std::set<GlyphKey> seen;
    std::vector<NewGlyph> fresh;
    for (char32_t ch : chars) {
        const GlyphKey key{ch, size, style};
        if (!seen.insert(key).second) {
            continue;
        }
        requested.push_back(key);
        if (glyphs_.contains(key)) {
            continue;
        }
        NewGlyph g;
        g.key = key;
        if (std::optional<GlyphBitmap> bitmap = source_->Render(ch, size, style)) {
            g.info = bitmap->info;
            g.width = bitmap->width;
            g.height = bitmap->height;
            g.alpha = std::move(bitmap->alpha);
            if (g.alpha.size() != static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height)) {
                g.width = g.height = 0;
                g.alpha.clear();
            }
        }
        // A glyph the source lacks stays an empty glyph: zero box, no advance.
        g.info.index = ch;
        g.info.size = size;
        g.info.style = style;
        fresh.push_back(std::move(g));
    }
    if (fresh.empty()) {
        return;
    }
    const bool rebuilt = Place(fresh, requested);
    texture_->Apply();
    if (!rebuilt) {
        return;
    }
    ++textureRebuildCount_;
    const auto listeners = S().listeners; // a listener may add or remove listeners
    Ref<Font> self(this);
    for (const auto& [id, listener] : listeners) {
        if (!self) {
            break;
        }
        try {
            listener(this);
        } catch (...) {
            Log::CurrentException("Font.TextureRebuilt");
        }
    }
}

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    auto it = glyphs_.find(GlyphKey{ch, Resolve(size, fontSize_), style});
    if (it == glyphs_.end()) {
        return false;
    }
    info = it->second.info;
    return true;
}

void Font::SetUV(Glyph& glyph) const {
    const float w = static_cast<float>(atlas_.width());
    const float h = static_cast<float>(atlas_.height());
    const RectInt& r = glyph.rect;
    CharacterInfo& info = glyph.info;
    if (r.width == 0 || r.height == 0) {
        info.uvBottomLeft = info.uvBottomRight = info.uvTopRight = info.uvTopLeft = Vector2{0, 0};
        return;
    }
    const float u0 = static_cast<float>(r.x) / w;
    const float v0 = static_cast<float>(r.y) / h;
    const float u1 = static_cast<float>(r.xMax()) / w;
    const float v1 = static_cast<float>(r.yMax()) / h;
    info.uvBottomLeft = {u0, v0};
    info.uvBottomRight = {u1, v0};
    info.uvTopRight = {u1, v1};
    info.uvTopLeft = {u0, v1};
}

namespace {
void WriteGlyph(std::vector<Color32>& pixels, int textureWidth, const RectInt& r, const std::uint8_t* alpha) {
    for (int y = 0; y < r.height; ++y) {
        for (int x = 0; x < r.width; ++x) {
            const std::uint8_t a = alpha[static_cast<std::size_t>(y) * static_cast<std::size_t>(r.width) +
                                         static_cast<std::size_t>(x)];
            pixels[static_cast<std::size_t>(r.y + y) * static_cast<std::size_t>(textureWidth) +
                   static_cast<std::size_t>(r.x + x)] = Color32(255, 255, 255, a);
        }
    }
}

template <typename T> std::vector<std::size_t> TallestFirst(const std::vector<T>& items) {
    std::vector<std::size_t> order(items.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(),
                     [&items](std::size_t a, std::size_t b) { return items[a].height > items[b].height; });
    return order;
}
} // namespace

bool Font::Place(const std::vector<NewGlyph>& fresh, const std::vector<GlyphKey>& requested) {
    // 1. Into the current texture, beside what is there.
    {
        GlyphAtlas trial = atlas_;
        std::vector<RectInt> spots;
        for (const NewGlyph& g : fresh) {
            std::optional<RectInt> r = trial.Insert(g.width, g.height);
            if (!r) {
                break;
            }
            spots.push_back(*r);
        }
        if (spots.size() == fresh.size()) {
            atlas_ = trial;
            Texture2D* texture = texture_.get();
            for (std::size_t i = 0; i < fresh.size(); ++i) {
                Glyph glyph{fresh[i].info, spots[i]};
                for (int y = 0; y < spots[i].height; ++y) {
                    for (int x = 0; x < spots[i].width; ++x) {
                        const float a =
                            fresh[i].alpha[static_cast<std::size_t>(y * spots[i].width + x)] / 255.0f;
                        texture->SetPixel(spots[i].x + x, spots[i].y + y, Color(1, 1, 1, a));
                    }
                }
                SetUV(glyph);
                glyphs_[fresh[i].key] = glyph;
            }
            return false;
        }
    }
    // What the new texture holds: cached glyphs (pixels copied from the old texture) and new ones.
    struct Item {
        GlyphKey key;
        CharacterInfo info;
        int width = 0;
        int height = 0;
        const std::uint8_t* alpha = nullptr; // new glyphs
        RectInt from;                        // cached glyphs: their place in the old texture
        bool cached = false;
    };
    auto build = [&](bool everyCached) {
        std::vector<Item> items;
        std::set<GlyphKey> wanted(requested.begin(), requested.end());
        for (const auto& [key, glyph] : glyphs_) {
            if (everyCached || wanted.contains(key)) {
                items.push_back(
                    {key, glyph.info, glyph.rect.width, glyph.rect.height, nullptr, glyph.rect, true});
            }
        }
        for (const NewGlyph& g : fresh) {
            items.push_back({g.key, g.info, g.width, g.height, g.alpha.data(), {}, false});
        }
        return items;
    };
    // 2. A larger texture (doubling, the width first) with every cached glyph packed again; 3. at
    // the largest size, only this request's glyphs.
    int width = atlas_.width();
    int height = atlas_.height();
    std::vector<Item> items;
    std::vector<std::optional<RectInt>> spots;
    GlyphAtlas atlas(width, height);
    bool placedAll = false;
    while (width < maxAtlasSize_ || height < maxAtlasSize_) {
        if (width <= height && width < maxAtlasSize_) {
            width *= 2;
        } else {
            height *= 2;
        }
        atlas.Reset(width, height);
        items = build(true);
        spots.assign(items.size(), std::nullopt);
        placedAll = true;
        for (std::size_t i : TallestFirst(items)) {
            spots[i] = atlas.Insert(items[i].width, items[i].height);
            placedAll = placedAll && spots[i].has_value();
        }
        if (placedAll) {
            break;
        }
    }
    if (!placedAll) {
        atlas.Reset(std::max(width, maxAtlasSize_), std::max(height, maxAtlasSize_));
        items = build(false);
        spots.assign(items.size(), std::nullopt);
        int dropped = 0;
        for (std::size_t i : TallestFirst(items)) {
            spots[i] = atlas.Insert(items[i].width, items[i].height);
            dropped += spots[i] ? 0 : 1;
        }
        if (dropped > 0) {
            Log::Warning(
                "Font '{0}': {1} glyphs of one request do not fit a {2} x {3} texture; they show blank",
                name(), dropped, atlas.width(), atlas.height());
        }
    }
    // The new texture, written at once.
    const Texture2D* old = texture_.get();
    std::vector<Color32> pixels(static_cast<std::size_t>(atlas.width()) *
                                    static_cast<std::size_t>(atlas.height()),
                                Color32(0, 0, 0, 0));
    std::map<GlyphKey, Glyph> glyphs;
    const std::span<const Color32> oldPixels = old ? old->pixels() : std::span<const Color32>{};
    const int oldWidth = old ? old->width() : 0;
    atlas_ = atlas;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        Glyph glyph{item.info, spots[i].value_or(RectInt{})};
        if (!spots[i]) {
            glyph.info.minX = glyph.info.maxX = glyph.info.minY = glyph.info.maxY = 0;
        } else if (item.cached) {
            for (int y = 0; y < item.height; ++y) {
                for (int x = 0; x < item.width; ++x) {
                    pixels[static_cast<std::size_t>(glyph.rect.y + y) *
                               static_cast<std::size_t>(atlas.width()) +
                           static_cast<std::size_t>(glyph.rect.x + x)] =
                        oldPixels[static_cast<std::size_t>(item.from.y + y) *
                                      static_cast<std::size_t>(oldWidth) +
                                  static_cast<std::size_t>(item.from.x + x)];
                }
            }
        } else if (item.alpha) {
            WriteGlyph(pixels, atlas.width(), glyph.rect, item.alpha);
        }
        SetUV(glyph);
        glyphs[item.key] = glyph;
    }
    glyphs_ = std::move(glyphs);
    auto* texture = ObjectStore::Create<Texture2D>(atlas.width(), atlas.height(), TextureFormat::Alpha8);
    texture->SetName(name() + " Texture");
    texture->SetPixels32(pixels);
    if (Texture2D* previous = texture_.get()) {
        texture->filterMode = previous->filterMode;
        texture->wrapMode = previous->wrapMode;
        Object::DestroyImmediate(previous);
    }
    texture_ = texture;
    if (Material* m = material_.get()) {
        m->SetMainTexture(texture);
    }
    return true;
}

int Font::AddTextureRebuiltListener(std::function<void(Font*)> listener) {
    Statics& s = S();
    const int id = s.nextListener++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Font::RemoveTextureRebuiltListener(int id) {
    std::erase_if(S().listeners, [id](const auto& entry) { return entry.first == id; });
}

void Font::SetAtlasLimits(int initialSize, int maxSize) {
    Statics& s = S();
    s.initialAtlas = PowerOfTwoAtLeast(std::max(1, initialSize));
    s.maxAtlas = std::max(s.initialAtlas, PowerOfTwoAtLeast(std::max(1, maxSize)));
}

void Font::ResetStatics() {
    Statics& s = S();
    s.initialAtlas = kInitialAtlas;
    s.maxAtlas = kMaxAtlas;
    s.listeners.clear();
    s.filesSet = false;
    s.files.clear();
    s.defaultFont.reset();
    s.defaultMissingLogged = false;
}

} // namespace engine
