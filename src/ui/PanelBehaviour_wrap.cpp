// Zor.PanelBehaviour for the scripts; the widget family comes from its base, Zor.UIModuleBase.
// _animType and animType read and take the animation kind as a number (None 0, Scale 1, Fade 2,
// ScaleFade 3).
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/PanelBehaviour.h"
#include "ui/PanelSubRenderer.h"

namespace Zor {

namespace {

using P = PanelBehaviour;

int GetAnimType(P& self) {
    return static_cast<int>(self.animType());
}
void SetAnimType(P& self, int type) {
    self.SetAnimType(static_cast<PanelAnimType>(type));
}
engine::Canvas* GetCanvas(P& self) {
    return self.canvas();
}
void ToTop(P& self) {
    self.ToTop();
}
void ToBottom(P& self) {
    self.ToBottom();
}

} // namespace

void Zor_PanelBehaviourWrap::Register(script::Registrar& r) {
    Wrap::Class<P, UIModuleBase>(r, "PanelBehaviour")
        .Method<&P::Init>("Init")
        .Method<&P::Activate>("Activate")
        .Method<&P::Deactivate>("Deactivate")
        .Method<&P::StopAnim>("StopAnim")
        .Method<&P::IsActive>("IsActive")
        .Method<&ToTop>("ToTop")
        .Method<&ToBottom>("ToBottom")
        .Method<&P::RegisterPanelSubRenderer>("RegisterPanelSubRenderer")
        .Method<&P::UnregisterPanelSubRenderer>("UnregisterPanelSubRenderer")
        .Method<&P::ScreenPosToUIPos>("ScreenPosToUIPos")
        .Method<&P::ScreenPosToWorldPos>("ScreenPosToWorldPos")
        .Method<&P::WorldPosToScreenPos>("WorldPosToScreenPos")
        .Method<&P::GetSizeDelta>("GetSizeDelta")
        .Eq()
        .ToString()
        .Property<&GetAnimType, &SetAnimType>("_animType")
        .Constant("SAFE_AREA_PIXEL_CORRECTION", P::SAFE_AREA_PIXEL_CORRECTION)
        .Var<&P::onActivateAnimComplete>("onActivateAnimComplete")
        .Var<&P::onDeactivateAnimComplete>("onDeactivateAnimComplete")
        .ReadOnly<&GetCanvas>("canvas")
        .Property<&P::panelLayer, &P::SetPanelLayer>("panelLayer")
        .ReadOnly<&P::panelLayerName>("panelLayerName")
        .ReadOnly<&P::sortingOrder>("sortingOrder")
        .Property<&GetAnimType, &SetAnimType>("animType")
        .Property<&P::useBackBlur, &P::SetUseBackBlur>("useBackBlur")
        .Property<&P::fitSafeArea, &P::SetFitSafeArea>("fitSafeArea");
}

} // namespace Zor
