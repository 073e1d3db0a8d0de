// Zor.I18N for the scripts: the key (setting it updates the text) and the text widget.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "core/components/I18N.h"

namespace Zor {

namespace {
engine::Component* Text(I18N& self) {
    return self.text();
}
} // namespace

void Zor_I18NWrap::Register(script::Registrar& r) {
    Wrap::Class<I18N, engine::Behaviour>(r, "I18N")
        .Method<&I18N::UpdateText>("UpdateText")
        .Eq()
        .ToString()
        .Property<&I18N::key, &I18N::SetKey>("key")
        .ReadOnly<&Text>("text");
}

} // namespace Zor
