#pragma once
// Rich text with inline animated emoji and clickable links, as a mesh effect beside a UI text.
//
// Scripts give it markup (RichTextMarkup); it sets the text's own rich text (colour tags and
// placeholder quads) and, on every build of the text's mesh, paints each emoji into its placeholder
// quad, draws an underline under every link (one per line the link occupies) and records the
// link's hit rectangles. A click inside a hit rectangle calls `hlinkClickCallback` with the link's
// command and text and sets the event's button to the middle one.
//
// Vertex contract of the "Zor/UI/RichText" material: glyphs as the generator made them; emoji uv0 =
// (-frame width, frames), uv1 = the first frame's corner, white, moved by `emojiOffset`; underlines
// uv0 = uv1 = (-1, -1), the other attributes of vertex 0 of the segment's first glyph.
//
// Without an emoji registry the emoji use the default config (a warning says so); a null text is
// taken as the empty text (with a warning).
#include "bindings/Callbacks.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/text/Text.h"
#include "ui/richtext/EmojiEntity.h"
#include "ui/richtext/EmojiSizeMode.h"
#include "ui/richtext/HlinkEntity.h"
#include "ui/richtext/RichTextMarkup.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Zor {

class RichText : public engine::BaseMeshEffect,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
    ZOR_OBJECT(RichText, engine::BaseMeshEffect, "Zor.RichText")
public:
    using HlinkClickCallback = Callbacks::RichText_HlinkClickCallback;

    static constexpr int kDefaultCustomEmojiHeight = 32;
    static constexpr float kDefaultUnderlineOffset = -2;
    static constexpr float kDefaultUnderlineWeight = 2;
    // Unit coordinates of a quad's vertices 0..3: top left, top right, bottom right, bottom left.
    static const std::array<engine::Vector2, 4> s_emojiUVs;

    const std::string& text() const { return _text; }
    // An equal text does nothing; none (a script's nil) is taken as the empty text, with a warning.
    void SetText(std::optional<std::string> value);
    EmojiSizeMode emojiSizeMode() const { return _emojiSizeMode; }
    void SetEmojiSizeMode(EmojiSizeMode mode);
    int customEmojiHeight() const { return _customEmojiHeight; }
    void SetCustomEmojiHeight(int height);
    const engine::Vector3& emojiOffset() const { return _emojiOffset; }
    void SetEmojiOffset(const engine::Vector3& offset);
    float underlineOffset() const { return _underlineOffset; }
    void SetUnderlineOffset(float offset);
    float underlineWeight() const { return _underlineWeight; }
    void SetUnderlineWeight(float weight);
    const std::string& emojiPattern() const { return _markup.emojiPattern(); }
    // A pattern that does not compile throws std::invalid_argument and keeps the old one.
    void SetEmojiPattern(const std::string& pattern);
    const std::string& hrefPattern() const { return _markup.hrefPattern(); }
    void SetHrefPattern(const std::string& pattern);
    // The text on the same object (looked up on first use).
    engine::Text* uiText();

    // Of the current text: the emoji and links in text order, one character per quad.
    const std::vector<EmojiEntity>& emojiList() const { return _emojiList; }
    const std::vector<HlinkEntity>& hlinkList() const { return _hlinkList; }
    const std::u32string& textOfQuads() const { return _textOfQuads; }

    // The rich-text material of this component with "_GrayValue" set: one copy of the registry's
    // material (a new "Zor/UI/RichText" material without a registry), made on first use, kept for
    // this component and destroyed with it.
    engine::Material* GetGrayMaterial(float grayValue);

    void ModifyMesh(engine::VertexHelper& vh) override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnPointerClick(engine::PointerEventData& e) override;

    void Awake() override;
    void OnDestroy() override;

    // Logs "RichText:DefaultHlinkClickCallback:cmd = {0}, str = {1}".
    void DefaultHlinkClickCallback(const std::string& cmd, const std::string& str);

    HlinkClickCallback hlinkClickCallback;

    // Stored fields (templates), read at creation.
    std::string _text;
    EmojiSizeMode _emojiSizeMode = EmojiSizeMode::SpriteSize;
    int _customEmojiHeight = kDefaultCustomEmojiHeight;
    engine::Vector3 _emojiOffset;
    float _underlineOffset = kDefaultUnderlineOffset;
    float _underlineWeight = kDefaultUnderlineWeight;
    std::string _emojiPattern = RichTextMarkup::kDefaultEmojiPattern;
    std::string _hrefPattern = RichTextMarkup::kDefaultHrefPattern;

private:
    void ProcessText();
    int EmojiHeight(const EmojiConfig& config);
    void PaintEmoji(engine::VertexHelper& vh);
    void DrawLinks(engine::VertexHelper& vh);
    void EmitSegment(engine::VertexHelper& vh, HlinkEntity& link, int b, int e, float fontScale,
                     int realSize);

    bool _created = false;
    RichTextMarkup _markup;
    std::vector<EmojiEntity> _emojiList;
    std::vector<HlinkEntity> _hlinkList;
    std::u32string _textOfQuads;
    engine::Ref<engine::Text> _uiText;
    engine::Ref<engine::Material> _grayMaterial;
};

} // namespace Zor
