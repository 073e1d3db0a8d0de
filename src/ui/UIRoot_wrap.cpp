// Zor.UIRoot for the scripts: the root in use, its layer objects and camera, the blur snapshot,
// the gray material and the safe-area callback (a script assignment replaces the scripts' own
// callback and releases the function it held; the open panels' refit handlers stay).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/UIRoot.h"

namespace Zor {

namespace {

engine::Material* GrayMaterial(UIRoot& self) {
    return self.grayMaterial();
}

} // namespace

void Zor_UIRootWrap::Register(script::Registrar& r) {
    Wrap::Class<UIRoot, engine::Behaviour>(r, "UIRoot")
        .Method<&UIRoot::Instance>("Instance")
        .Method<&UIRoot::GetLayerRoot>("GetLayerRoot")
        .Method<&UIRoot::GetCamera>("GetCamera")
        .Method<&UIRoot::SetEnabled>("SetEnabled")
        .Method<&UIRoot::IsEnabled>("IsEnabled")
        .Method<&UIRoot::GetBlurRenderTexture>("GetBlurRenderTexture")
        .Method<&UIRoot::ScreenshotToBlurTexture>("ScreenshotToBlurTexture")
        .Eq()
        .ToString()
        .ReadOnly<&GrayMaterial>("grayMaterial")
        .Var<&UIRoot::onSafeAreaChangeCallback>("onSafeAreaChangeCallback");
}

} // namespace Zor
