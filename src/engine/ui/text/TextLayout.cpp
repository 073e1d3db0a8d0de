#include "engine/ui/text/TextLayout.h"

#include "engine/math/Color32.h"
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

enum class Kind { Glyph, Space, Tab, LineFeed, Return, Placeholder };

// The style of one run at one base size.
struct Style {
    int size = 0;    // local units
    int genSize = 1; // pixels the glyphs are made at
    float k = 1;     // local units per pixel of genSize
    FontStyle fontStyle = FontStyle::Normal;
    Color32 color;
};

struct Item {
    Kind kind = Kind::Glyph;
    std::size_t source = 0; // code-point index (a placeholder: its "<")
    int style = 0;          // index into the styles
    CharacterInfo info;
    bool found = false;
    float advance = 0;   // base pixels (tabs: set while laying out)
    float quadWidth = 0; // placeholders, local units
    float quadHeight = 0;
    Rect uv;
};

struct Line {
    std::size_t begin = 0; // item range
    std::size_t end = 0;
    float width = 0; // base pixels, trailing spaces left out
    float geometryLeft = 0;
    int ascent = 0;
    int descent = 0;
    int pitch = 0;
    float baseline = 0; // base pixels from the rectangle's top (down is negative)
    float offsetX = 0;
    std::size_t firstSource = 0;
};

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3040 && c <= 0x30FF);
}

FontStyle Combine(FontStyle base, bool bold, bool italic) {
    const bool b = bold || base == FontStyle::Bold || base == FontStyle::BoldAndItalic;
    const bool i = italic || base == FontStyle::Italic || base == FontStyle::BoldAndItalic;
    return b && i ? FontStyle::BoldAndItalic
           : b    ? FontStyle::Bold
           : i    ? FontStyle::Italic
                  : FontStyle::Normal;
}

Color32 Tint(const Color& settings, const Color32* run) {
    if (!run) {
        return settings;
    }
    const Color c = *run;
    return Color(c.r * settings.r, c.g * settings.g, c.b * settings.b, c.a * settings.a);
}

// Everything one layout at one font size needs.
class Layout {
public:
    Layout(std::u32string_view source, const RichTextParse& parse, const TextGenerationSettings& settings,
           int fontSize)
        : source_(source), parse_(parse), settings_(settings), font_(settings.font.get()) {
        size_ = std::max(1, fontSize);
        g_ = TextGenerator::GenerationSize(size_, settings.scaleFactor);
        k_ = static_cast<float>(size_) / static_cast<float>(g_);
        widthPx_ = settings.generationExtents.x / k_;
        heightPx_ = settings.generationExtents.y / k_;
        BuildItems();
        BreakLines();
        MeasureLines();
        PlaceLines();
    }

    // True when every line fits the rectangle's height (the block at its top) and none is wider
    // than it: best fit's test.
    bool Fits() const {
        return fitting_ == lines_.size() && std::all_of(lines_.begin(), lines_.end(), [this](const Line& l) {
                   return l.width <= widthPx_ + 0.5f;
               });
    }
    float widestLine() const {
        float w = 0;
        for (const Line& l : lines_) {
            w = std::max(w, l.width);
        }
        return w * k_;
    }
    float blockHeight() const { return BlockHeight(lines_.size()) * k_; }

    void Emit(TextLayout::Result& out) const {
        const Rect extents = ExtentsRect();
        out.extents = extents;
        out.fontSize = size_;
        out.generationSize = g_;
        out.characters.assign(source_.size(), UICharInfo{});
        std::vector<bool> placed(source_.size(), false);
        const float left = extents.xMin();
        const float top = extents.yMax();
        Vector2 lastCursor{left, top};
        for (std::size_t li = 0; li < lines_.size(); ++li) {
            const Line& line = lines_[li];
            const bool keep = li < kept_;
            const float baseLocal = top + line.baseline * k_;
            const float lineTop = baseLocal + static_cast<float>(line.ascent) * k_;
            if (keep) {
                UILineInfo info;
                info.startCharIdx = static_cast<int>(line.firstSource);
                info.height = line.pitch;
                info.topY = lineTop;
                info.leading = static_cast<float>(line.pitch - line.ascent - line.descent) * k_;
                out.lines.push_back(info);
            }
            float pen = line.offsetX;
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Item& item = items_[i];
                const float advance = AdvanceAt(item, pen - line.offsetX);
                const float penLocal = left + pen * k_;
                if (item.source < out.characters.size()) {
                    out.characters[item.source] = {Vector2{penLocal, lineTop}, advance * k_};
                    placed[item.source] = true;
                }
                if (keep && (item.kind == Kind::Glyph || item.kind == Kind::Placeholder)) {
                    EmitQuad(item, penLocal, baseLocal, out.verts);
                    if (item.kind == Kind::Glyph) {
                        ++out.visibleCharacters;
                    }
                }
                pen += advance;
                lastCursor = {left + pen * k_, lineTop};
            }
        }
        // Tag characters: where the next shown character is (or after the last one).
        Vector2 next = lastCursor;
        for (std::size_t i = source_.size(); i-- > 0;) {
            if (placed[i]) {
                next = out.characters[i].cursorPos;
            } else {
                out.characters[i] = {next, 0};
            }
        }
    }

private:
    const Style& StyleOf(const Item& item) const { return styles_[static_cast<std::size_t>(item.style)]; }

    int AddStyle(int size, FontStyle fontStyle, Color32 color) {
        Style s;
        s.size = size;
        s.genSize = size == size_ ? g_ : TextGenerator::GenerationSize(size, settings_.scaleFactor);
        s.k = static_cast<float>(size) / static_cast<float>(s.genSize);
        s.fontStyle = fontStyle;
        s.color = color;
        styles_.push_back(s);
        return static_cast<int>(styles_.size()) - 1;
    }

    // Pixels of a style's size -> base pixels, rounded.
    float ToBase(int pixels, const Style& s) const {
        if (s.genSize == g_ && s.size == size_) {
            return static_cast<float>(pixels);
        }
        return std::round(static_cast<float>(pixels) * s.k / k_);
    }

    void BuildItems() {
        const Style base{size_, g_, k_, settings_.fontStyle, Color32(settings_.color)};
        baseStyle_ = AddStyle(base.size, base.fontStyle, base.color);
        // Runs and placeholders in source order.
        std::size_t q = 0;
        auto flushQuadsBefore = [&](std::size_t source) {
            while (q < parse_.quads.size() && parse_.quads[q].sourceIndex < source) {
                AddPlaceholder(parse_.quads[q++]);
            }
        };
        for (const RichTextRun& run : parse_.runs) {
            flushQuadsBefore(run.sourceStart);
            const int size = run.sizeSet ? run.size : size_;
            const int style = AddStyle(size, Combine(settings_.fontStyle, run.bold, run.italic),
                                       Tint(settings_.color, run.colorSet ? &run.color : nullptr));
            for (std::size_t i = 0; i < run.text.size(); ++i) {
                Item item;
                item.source = run.sourceStart + i;
                item.style = style;
                const char32_t c = run.text[i];
                item.info.index = c;
                item.kind = c == U' '    ? Kind::Space
                            : c == U'\t' ? Kind::Tab
                            : c == U'\n' ? Kind::LineFeed
                            : c == U'\r' ? Kind::Return
                                         : Kind::Glyph;
                items_.push_back(item);
            }
        }
        flushQuadsBefore(std::numeric_limits<std::size_t>::max());
        RequestGlyphs();
        for (Item& item : items_) {
            const Style& s = StyleOf(item);
            switch (item.kind) {
            case Kind::Glyph:
            case Kind::Space:
                item.found = font_->GetCharacterInfo(item.info.index, item.info, s.genSize, s.fontStyle);
                if (!item.found) {
                    const char32_t c = item.info.index;
                    item.info = CharacterInfo{};
                    item.info.index = c;
                }
                item.advance = ToBase(item.info.advance, s);
                break;
            case Kind::Placeholder:
                item.advance = std::round(item.quadWidth / k_);
                break;
            default:
                break;
            }
        }
        CharacterInfo space;
        if (font_->GetCharacterInfo(U' ', space, g_, settings_.fontStyle)) {
            tabStop_ = std::max(1.0f, 4.0f * static_cast<float>(space.advance));
        }
    }

    void AddPlaceholder(const RichTextQuad& quad) {
        Item item;
        item.kind = Kind::Placeholder;
        item.source = quad.sourceIndex;
        item.style = baseStyle_;
        const float height = quad.size > 0 ? quad.size : static_cast<float>(size_);
        item.quadHeight = height;
        item.quadWidth = height * quad.widthRatio;
        item.uv = quad.uv;
        items_.push_back(item);
    }

    void RequestGlyphs() {
        // A request can rebuild the texture at its largest size and drop the glyphs of the
        // requests before it: then every request is made once more.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const int before = font_->textureRebuildCount();
            font_->RequestCharactersInTexture(std::u32string_view(U" "), g_, settings_.fontStyle);
            std::u32string chars;
            int current = -1;
            auto flush = [&] {
                if (current >= 0 && !chars.empty()) {
                    const Style& s = styles_[static_cast<std::size_t>(current)];
                    font_->RequestCharactersInTexture(std::u32string_view(chars), s.genSize, s.fontStyle);
                }
                chars.clear();
            };
            for (const Item& item : items_) {
                if (item.kind != Kind::Glyph && item.kind != Kind::Space) {
                    continue;
                }
                if (item.style != current) {
                    flush();
                    current = item.style;
                }
                chars.push_back(item.info.index);
            }
            flush();
            if (font_->textureRebuildCount() == before || attempt == 1) {
                return;
            }
        }
    }

    float AdvanceAt(const Item& item, float pen) const {
        switch (item.kind) {
        case Kind::Tab:
            return (std::floor(pen / tabStop_ + 1e-4f) + 1) * tabStop_ - pen;
        case Kind::LineFeed:
        case Kind::Return:
            return 0;
        default:
            return item.advance;
        }
    }

    bool Breakable(const Item& item) const {
        return item.kind == Kind::Placeholder || (item.kind == Kind::Glyph && IsCjk(item.info.index));
    }

    void BreakLines() {
        const bool wrap = settings_.horizontalOverflow == HorizontalWrapMode::Wrap;
        std::size_t lineStart = 0;
        std::size_t lastBreak = 0; // where the next line may start (0: nowhere yet)
        float pen = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item& item = items_[i];
            if (item.kind == Kind::LineFeed) {
                lines_.push_back({lineStart, i + 1});
                lineStart = i + 1;
                lastBreak = 0;
                pen = 0;
                continue;
            }
            const float advance = AdvanceAt(item, pen);
            if (item.kind == Kind::Space || item.kind == Kind::Tab) {
                pen += advance;
                lastBreak = i + 1;
                continue;
            }
            if (item.kind == Kind::Return) {
                continue;
            }
            if (Breakable(item) && i > lineStart) {
                lastBreak = i;
            }
            if (wrap && i > lineStart && pen + advance > widthPx_ + 1e-3f) {
                const std::size_t at = lastBreak > lineStart ? lastBreak : i;
                lines_.push_back({lineStart, at});
                lineStart = at;
                lastBreak = 0;
                pen = 0;
                i = at - 1; // the loop goes on at `at`
                continue;
            }
            pen += advance;
            if (Breakable(item)) {
                lastBreak = i + 1;
            }
        }
        // The last line (after a final line feed: an empty one).
        if (!items_.empty()) {
            lines_.push_back({lineStart, items_.size()});
        }
    }

    void MeasureLines() {
        for (Line& line : lines_) {
            int largest = 0;
            float pen = 0;
            float contentEnd = 0;
            bool anyGlyph = false;
            line.firstSource = line.begin < items_.size() ? items_[line.begin].source : source_.size();
            for (std::size_t i = line.begin; i < line.end; ++i) {
                const Item& item = items_[i];
                largest = std::max(largest, item.kind == Kind::Placeholder ? size_ : StyleOf(item).size);
                if (item.kind == Kind::Glyph && !anyGlyph) {
                    anyGlyph = true;
                    line.geometryLeft = pen + ToBase(item.info.minX, StyleOf(item));
                }
                pen += AdvanceAt(item, pen);
                if (item.kind == Kind::Glyph || item.kind == Kind::Placeholder) {
                    contentEnd = pen;
                }
            }
            line.width = contentEnd;
            if (settings_.alignByGeometry && anyGlyph) {
                line.width = contentEnd - line.geometryLeft;
            }
            const int size = largest > 0 ? largest : size_;
            const Style* s = nullptr;
            Style local;
            if (size == size_) {
                s = &styles_[static_cast<std::size_t>(baseStyle_)];
            } else {
                local.size = size;
                local.genSize = TextGenerator::GenerationSize(size, settings_.scaleFactor);
                local.k = static_cast<float>(size) / static_cast<float>(local.genSize);
                s = &local;
            }
            const LineMetrics m = font_->metrics(s->genSize);
            line.ascent = static_cast<int>(ToBase(m.ascent, *s));
            line.descent = static_cast<int>(ToBase(m.descent, *s));
            const float pitch = ToBase(m.lineHeight, *s) * settings_.lineSpacing;
            line.pitch = static_cast<int>(std::ceil(pitch - 1e-3f));
        }
    }

    float BlockHeight(std::size_t count) const {
        if (count == 0) {
            return 0;
        }
        const float span = lines_[0].baseline - lines_[count - 1].baseline;
        return span + static_cast<float>(lines_[0].ascent) + static_cast<float>(lines_[count - 1].descent);
    }

    void PlaceLines() {
        // Baselines with the block at the top, then truncation, then alignment of what is kept.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            lines_[i].baseline = i == 0 ? -static_cast<float>(lines_[0].ascent)
                                        : lines_[i - 1].baseline - static_cast<float>(lines_[i].pitch);
        }
        fitting_ = lines_.size();
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const float bottom = lines_[i].baseline - static_cast<float>(lines_[i].descent);
            if (bottom < -heightPx_ - 0.5f) {
                fitting_ = i;
                break;
            }
        }
        kept_ = settings_.verticalOverflow == VerticalWrapMode::Truncate ? fitting_ : lines_.size();
        const int anchor = static_cast<int>(settings_.textAnchor);
        const int column = anchor % 3;
        const int row = anchor / 3;
        const float block = BlockHeight(kept_);
        float down = 0;
        if (row == 1) {
            down = std::round((heightPx_ - block) / 2);
        } else if (row == 2) {
            down = heightPx_ - block;
        }
        for (Line& line : lines_) {
            line.baseline -= down;
            const float left = settings_.alignByGeometry ? line.geometryLeft : 0;
            if (column == 0) {
                line.offsetX = -left;
            } else if (column == 1) {
                line.offsetX = std::round((widthPx_ - line.width) / 2) - left;
            } else {
                line.offsetX = widthPx_ - line.width - left;
            }
        }
    }

private:
    Rect ExtentsRect() const {
        const Vector2 e = settings_.generationExtents;
        return Rect(-settings_.pivot.x * e.x, -settings_.pivot.y * e.y, e.x, e.y);
    }

    void EmitQuad(const Item& item, float penLocal, float baseLocal, std::vector<UIVertex>& verts) const {
        Vector2 tl;
        Vector2 br;
        Vector2 uvTL;
        Vector2 uvTR;
        Vector2 uvBR;
        Vector2 uvBL;
        Color32 color = StyleOf(item).color;
        if (item.kind == Kind::Placeholder) {
            tl = {penLocal, baseLocal + item.quadHeight};
            br = {penLocal + item.quadWidth, baseLocal};
            uvTL = {item.uv.xMin(), item.uv.yMax()};
            uvTR = {item.uv.xMax(), item.uv.yMax()};
            uvBR = {item.uv.xMax(), item.uv.yMin()};
            uvBL = {item.uv.xMin(), item.uv.yMin()};
            color = Color32(settings_.color);
        } else {
            const Style& s = StyleOf(item);
            const CharacterInfo& info = item.info;
            tl = {penLocal + static_cast<float>(info.minX) * s.k,
                  baseLocal + static_cast<float>(info.maxY) * s.k};
            br = {penLocal + static_cast<float>(info.maxX) * s.k,
                  baseLocal + static_cast<float>(info.minY) * s.k};
            uvTL = info.uvTopLeft;
            uvTR = info.uvTopRight;
            uvBR = info.uvBottomRight;
            uvBL = info.uvBottomLeft;
        }
        const Vector2 pos[4] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
        const Vector2 uv[4] = {uvTL, uvTR, uvBR, uvBL};
        for (int i = 0; i < 4; ++i) {
            UIVertex v;
            v.position = {pos[i].x, pos[i].y, 0};
            v.color = color;
            v.uv0 = {uv[i].x, uv[i].y, 0, 0};
            verts.push_back(v);
        }
    }

    std::u32string_view source_;
    const RichTextParse& parse_;
    const TextGenerationSettings& settings_;
    Font* font_;
    int size_ = 1;
    int g_ = 1;
    float k_ = 1;
    float widthPx_ = 0;
    float heightPx_ = 0;
    float tabStop_ = 4;
    int baseStyle_ = 0;
    std::vector<Style> styles_;
    std::vector<Item> items_;
    std::vector<Line> lines_;
    std::size_t kept_ = 0;    // lines shown
    std::size_t fitting_ = 0; // lines that fit the rectangle's height
};

// The largest size in [min, max] that fits (binary search); min when none does.
int BestFitSize(std::u32string_view source, const RichTextParse& parse,
                const TextGenerationSettings& settings) {
    int lo = std::max(1, std::min(settings.resizeTextMinSize, settings.resizeTextMaxSize));
    int hi = std::max(lo, settings.resizeTextMaxSize);
    int best = lo;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (Layout(source, parse, settings, mid).Fits()) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

} // namespace

TextLayout::Result TextLayout::Run(std::u32string_view source, const RichTextParse& parse,
                                   const TextGenerationSettings& settings) {
    const int size = settings.resizeTextForBestFit ? BestFitSize(source, parse, settings) : settings.fontSize;
    Result out;
    Layout(source, parse, settings, size).Emit(out);
    return out;
}

TextLayout::Size TextLayout::Measure(std::u32string_view source, const RichTextParse& parse,
                                     const TextGenerationSettings& settings) {
    const Layout layout(source, parse, settings, settings.fontSize);
    return {layout.widestLine(), layout.blockHeight()};
}

} // namespace engine
