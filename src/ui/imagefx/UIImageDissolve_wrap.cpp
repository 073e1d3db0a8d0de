// Zor.UIImageDissolve for the scripts: the dissolve texture, intensity and value.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/imagefx/UIImageDissolve.h"

namespace Zor {

void Zor_UIImageDissolveWrap::Register(script::Registrar& r) {
    using D = UIImageDissolve;
    Wrap::Class<D, engine::Behaviour>(r, "UIImageDissolve")
        .Eq()
        .ToString()
        .Property<&D::dissolveTex, &D::SetDissolveTex>("dissolveTex")
        .Property<&D::dissolveIntensity, &D::SetDissolveIntensity>("dissolveIntensity")
        .Property<&D::dissolveValue, &D::SetDissolveValue>("dissolveValue");
}

} // namespace Zor
