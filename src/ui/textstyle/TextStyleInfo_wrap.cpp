// Zor.TextStyleInfo for the scripts: a style record the script owns or shares with the style
// manager (a record read from TextStyleManager.GetTextStyleInfo is the stored one); New() makes
// one with the defaults.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/textstyle/TextStyleInfo.h"

namespace Zor {

void Zor_TextStyleInfoWrap::Register(script::Registrar& r) {
    using I = TextStyleInfo;
    Wrap::Class<TextStyleInfo>(r, "TextStyleInfo")
        .New<Wrap::Ctor<>>()
        .Var<&I::id>("id")
        .Var<&I::desc>("desc")
        .Var<&I::fontSize>("fontSize")
        .Var<&I::color>("color")
        .Var<&I::hasShadow>("hasShadow")
        .Var<&I::shadowColor>("shadowColor")
        .Var<&I::shadowDistance>("shadowDistance")
        .Var<&I::hasOutline>("hasOutline")
        .Var<&I::outlineColor>("outlineColor")
        .Var<&I::outlineDistance>("outlineDistance")
        .Var<&I::hasGradient>("hasGradient")
        .Var<&I::topColor>("topColor")
        .Var<&I::bottomColor>("bottomColor")
        .ToString();
}

} // namespace Zor
