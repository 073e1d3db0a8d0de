#pragma once
// The UI text: a string laid out by a TextGenerator into one quad per shown character.
//
// Every setter changes nothing on an equal value; otherwise it stores and marks vertices and
// layout dirty. The text is generated at the canvas's scale factor (TextGenerator::GenerationSize)
// and rebuilt when that changes, and when its font's texture is rebuilt (in the same canvas
// update). While enabled it is registered with FontUpdateTracker.
#include "engine/render/Font.h"
#include "engine/render/FontStyle.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/text/TextGenerationSettings.h"
#include "engine/ui/text/TextGenerator.h"

#include <string>

namespace engine {

class Text : public MaskableGraphic, public ILayoutElement {
    ZOR_OBJECT(Text, MaskableGraphic, "UI.Text")
public:
    const std::string& text() const { return text_; }
    virtual void SetText(std::string value);
    // Null: draws nothing.
    Font* font() const { return font_.get(); }
    void SetFont(Font* f);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v);
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool on);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool alignByGeometry() const { return alignByGeometry_; }
    void SetAlignByGeometry(bool on);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool on);
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int s);
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int s);

    // The canvas's scale factor (1 without a canvas).
    float pixelsPerUnit() const;
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    // Of the last rebuild.
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    // For preferred sizes (kept apart from the drawn one).
    TextGenerator& cachedTextGeneratorForLayout() { return layoutGenerator_; }
    // The font's texture, else white.
    Texture* mainTexture() const override;

    // Layout: preferred width = the width without wrapping; preferred height = the height wrapped
    // at the rect's width; min 0; flexible -1; priority 0.
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    float minWidth() const override;
    float preferredWidth() const override;
    float flexibleWidth() const override;
    float minHeight() const override;
    float preferredHeight() const override;
    float flexibleHeight() const override;
    int layoutPriority() const override;

    // Marks the vertices of every live Text using `font` dirty.
    static void RebuildForFont(Font* font);
    // Vertices dirty.
    void OnCanvasScaleFactorChanged() override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The generator's quads, each added with AddUIVertexQuad.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    std::string text_;
    Ref<Font> font_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool alignByGeometry_ = false;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    TextGenerator generator_;
    mutable TextGenerator layoutGenerator_;
};

} // namespace engine
