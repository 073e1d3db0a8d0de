// Engine.UI.Text: the text, its font, size, style, spacing, alignment, wrapping and best fit, and
// its preferred size (read-only).
#include "bindings/Wrap.h"
#include "bindings/engine/ToolkitWraps.h"
#include "engine/render/Font.h"
#include "engine/ui/text/Text.h"

#include <string>

namespace Zor {

using namespace engine;
using Wrap::Class;

namespace {
void SetText(Text& t, const std::string& value) {
    t.SetText(value);
}
float PreferredWidth(Text& t) {
    return t.preferredWidth();
}
float PreferredHeight(Text& t) {
    return t.preferredHeight();
}
} // namespace

void Engine_TextWrap::Register(script::Registrar& r) {
    Class<Text, MaskableGraphic>(r, "Text")
        .Eq()
        .ToString()
        .Property<&Text::text, &SetText>("text")
        .Property<&Text::font, &Text::SetFont>("font")
        .Property<&Text::fontSize, &Text::SetFontSize>("fontSize")
        .Property<&Text::fontStyle, &Text::SetFontStyle>("fontStyle")
        .Property<&Text::lineSpacing, &Text::SetLineSpacing>("lineSpacing")
        .Property<&Text::supportRichText, &Text::SetSupportRichText>("supportRichText")
        .Property<&Text::alignment, &Text::SetAlignment>("alignment")
        .Property<&Text::horizontalOverflow, &Text::SetHorizontalOverflow>("horizontalOverflow")
        .Property<&Text::verticalOverflow, &Text::SetVerticalOverflow>("verticalOverflow")
        .Property<&Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit>("resizeTextForBestFit")
        .Property<&Text::resizeTextMinSize, &Text::SetResizeTextMinSize>("resizeTextMinSize")
        .Property<&Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize>("resizeTextMaxSize")
        .ReadOnly<&PreferredWidth>("preferredWidth")
        .ReadOnly<&PreferredHeight>("preferredHeight");
}

} // namespace Zor
