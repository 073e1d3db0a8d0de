// Engine.Font: a font asset's size and flags, whether it has a character, glyph requests (the
// text as a string, optionally a pixel size and a style) and the built-in font.
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Font.h"
#include "engine/ui/text/Utf8.h"

#include <string>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
// The first code point of the text (a character as scripts write it); an empty text has none.
bool HasCharacterText(Font& font, const std::string& text) {
    const std::u32string chars = utf8::Decode(text);
    return !chars.empty() && font.HasCharacter(chars.front());
}
bool HasCharacterCode(Font& font, double codePoint) {
    return codePoint >= 0 && codePoint <= 0x10FFFF && font.HasCharacter(static_cast<char32_t>(codePoint));
}
void Request(Font& font, const std::string& text) {
    font.RequestCharactersInTexture(std::string_view(text));
}
void RequestAtSize(Font& font, const std::string& text, int size) {
    font.RequestCharactersInTexture(std::string_view(text), size);
}
void RequestStyled(Font& font, const std::string& text, int size, FontStyle style) {
    font.RequestCharactersInTexture(std::string_view(text), size, style);
}
} // namespace

void Engine_FontWrap::Register(script::Registrar& r) {
    Class<Font, Object>(r, "Font")
        .Overloads<&HasCharacterCode, &HasCharacterText>("HasCharacter")
        .Overloads<&Request, &RequestAtSize, &RequestStyled>("RequestCharactersInTexture")
        .Method<&Font::GetDefault>("GetDefault")
        .Eq()
        .ToString()
        .ReadOnly<&Font::dynamic>("dynamic")
        .ReadOnly<&Font::fontSize>("fontSize");
}

} // namespace Zor
