// Zor.UIScrollRectValueSetter for the scripts: valueV and valueH (setting one stores it for the
// next frame).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/scroll/UIScrollRectValueSetter.h"

namespace Zor {

void Zor_UIScrollRectValueSetterWrap::Register(script::Registrar& r) {
    Wrap::Class<UIScrollRectValueSetter, engine::Behaviour>(r, "UIScrollRectValueSetter")
        .Eq()
        .ToString()
        .Property<&UIScrollRectValueSetter::valueV, &UIScrollRectValueSetter::SetValueV>("valueV")
        .Property<&UIScrollRectValueSetter::valueH, &UIScrollRectValueSetter::SetValueH>("valueH");
}

} // namespace Zor
