// Zor.RichText for the scripts: the markup and its settings, the text component, the link callback
// and its constructor, the mesh change and the pointer handlers. `emojiSizeMode` is the mode's
// number (FontSize 0, SpriteSize 1, CustomSize 2); `text` = nil is the empty text.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/richtext/RichText.h"

#include <memory>
#include <optional>

namespace Zor {

namespace {

template <void (RichText::*Handler)(engine::PointerEventData&)>
void Forward(RichText& self, engine::PointerEventData* e) {
    if (e) {
        (self.*Handler)(*e);
    }
}

void ModifyMesh(RichText& self, const std::shared_ptr<engine::VertexHelper>& vh) {
    if (vh) {
        self.ModifyMesh(*vh);
    }
}

std::string Text(RichText& self) {
    return self.text();
}
void SetText(RichText& self, std::optional<std::string> text) {
    self.SetText(std::move(text));
}
int SizeMode(RichText& self) {
    return static_cast<int>(self.emojiSizeMode());
}
void SetSizeMode(RichText& self, int mode) {
    self.SetEmojiSizeMode(static_cast<EmojiSizeMode>(mode));
}
std::string EmojiPattern(RichText& self) {
    return self.emojiPattern();
}
std::string HrefPattern(RichText& self) {
    return self.hrefPattern();
}
engine::Text* UiText(RichText& self) {
    return self.uiText();
}

} // namespace

void Zor_RichTextWrap::Register(script::Registrar& r) {
    using R = RichText;
    Wrap::Class<R, engine::BaseMeshEffect>(r, "RichText")
        .Method<&ModifyMesh>("ModifyMesh")
        .Method<&Forward<&R::OnPointerDown>>("OnPointerDown")
        .Method<&Forward<&R::OnPointerUp>>("OnPointerUp")
        .Method<&Forward<&R::OnPointerClick>>("OnPointerClick")
        .Eq()
        .ToString()
        .Property<&Text, &SetText>("text")
        .Property<&SizeMode, &SetSizeMode>("emojiSizeMode")
        .Property<&R::customEmojiHeight, &R::SetCustomEmojiHeight>("customEmojiHeight")
        .Property<&R::emojiOffset, &R::SetEmojiOffset>("emojiOffset")
        .Property<&R::underlineOffset, &R::SetUnderlineOffset>("underlineOffset")
        .Property<&R::underlineWeight, &R::SetUnderlineWeight>("underlineWeight")
        .Property<&EmojiPattern, &R::SetEmojiPattern>("emojiPattern")
        .Property<&HrefPattern, &R::SetHrefPattern>("hrefPattern")
        .ReadOnly<&UiText>("uiText")
        .Var<&R::hlinkClickCallback>("hlinkClickCallback")
        .CallbackConstructor<Callbacks::RichText_HlinkClickCallback_Tag>("HlinkClickCallback");
}

} // namespace Zor
