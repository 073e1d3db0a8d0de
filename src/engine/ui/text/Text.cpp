#include "engine/ui/text/Text.h"

#include "engine/assets/BuiltinTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/FontUpdateTracker.h"

#include <utility>

namespace engine {

namespace {
template <typename V> bool Store(V& field, const V& value) {
    if (field == value) {
        return false;
    }
    field = value;
    return true;
}
} // namespace

void Text::SetText(std::string value) {
    if (text_ == value) {
        return;
    }
    text_ = std::move(value);
    SetVerticesDirty();
    SetLayoutDirty();
}

void Text::SetFont(Font* f) {
    if (font_.get() == f) {
        return;
    }
    FontUpdateTracker::UntrackText(this);
    font_ = f;
    if (isActiveAndEnabled()) {
        FontUpdateTracker::TrackText(this);
    }
    SetAllDirty();
}

void Text::SetFontSize(int s) {
    if (Store(fontSize_, s)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetFontStyle(FontStyle s) {
    if (Store(fontStyle_, s)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetLineSpacing(float v) {
    if (Store(lineSpacing_, v)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetSupportRichText(bool on) {
    if (Store(supportRichText_, on)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetAlignment(TextAnchor a) {
    if (Store(alignment_, a)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetAlignByGeometry(bool on) {
    if (Store(alignByGeometry_, on)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    if (Store(horizontalOverflow_, m)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
    if (Store(verticalOverflow_, m)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetResizeTextForBestFit(bool on) {
    if (Store(resizeTextForBestFit_, on)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetResizeTextMinSize(int s) {
    if (Store(resizeTextMinSize_, s)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

void Text::SetResizeTextMaxSize(int s) {
    if (Store(resizeTextMaxSize_, s)) {
        SetVerticesDirty();
        SetLayoutDirty();
    }
}

float Text::pixelsPerUnit() const {
    const Canvas* c = canvas();
    return c ? c->rootCanvas()->scaleFactor : 1.0f;
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings s;
    s.font = font_;
    s.color = color();
    s.fontSize = fontSize_;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.scaleFactor = pixelsPerUnit();
    s.fontStyle = fontStyle_;
    s.textAnchor = alignment_;
    s.alignByGeometry = alignByGeometry_;
    s.resizeTextForBestFit = resizeTextForBestFit_;
    s.resizeTextMinSize = resizeTextMinSize_;
    s.resizeTextMaxSize = resizeTextMaxSize_;
    s.horizontalOverflow = horizontalOverflow_;
    s.verticalOverflow = verticalOverflow_;
    s.generationExtents = extents;
    if (const RectTransform* rect = rectTransform()) {
        s.pivot = rect->pivot();
    }
    return s;
}

Texture* Text::mainTexture() const {
    if (const Font* f = font_.get(); f && f->texture()) {
        return f->texture();
    }
    return BuiltinTextures::white();
}

void Text::CalculateLayoutInputHorizontal() {}
void Text::CalculateLayoutInputVertical() {}

float Text::minWidth() const {
    return 0;
}

float Text::preferredWidth() const {
    if (!font_) {
        return 0;
    }
    return layoutGenerator_.GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero));
}

float Text::flexibleWidth() const {
    return -1;
}

float Text::minHeight() const {
    return 0;
}

float Text::preferredHeight() const {
    if (!font_) {
        return 0;
    }
    const RectTransform* rect = rectTransform();
    const float width = rect ? rect->rect().width : 0;
    return layoutGenerator_.GetPreferredHeight(text_, GetGenerationSettings({width, 0}));
}

float Text::flexibleHeight() const {
    return -1;
}

int Text::layoutPriority() const {
    return 0;
}

void Text::RebuildForFont(Font* font) {
    std::vector<Ref<Text>> texts;
    for (Text* t : FontUpdateTracker::TextsOf(font)) {
        texts.emplace_back(t);
    }
    for (const Ref<Text>& ref : texts) {
        if (Text* t = ref.get()) {
            t->SetVerticesDirty();
        }
    }
}

void Text::OnCanvasScaleFactorChanged() {
    SetVerticesDirty();
}

void Text::OnEnable() {
    MaskableGraphic::OnEnable();
    generator_.Invalidate();
    FontUpdateTracker::TrackText(this);
}

void Text::OnDisable() {
    MaskableGraphic::OnDisable();
    FontUpdateTracker::UntrackText(this);
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    if (!font_) {
        return;
    }
    const RectTransform* rect = rectTransform();
    const Vector2 extents = rect ? rect->rect().size() : Vector2::zero;
    generator_.Populate(text_, GetGenerationSettings(extents));
    const auto verts = generator_.verts();
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
        vh.AddUIVertexQuad(std::span<const UIVertex, 4>(verts.data() + i, 4));
    }
}

} // namespace engine
