// Zor.MainCameraController for the scripts, with its two nested callback constructors.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "world/MainCameraController.h"

namespace Zor {

namespace {

using MCC = MainCameraController;

void SetFocusPoint(MCC& self, const engine::Vector3& point) {
    self.SetFocusPoint(point);
}
void SetFocusPointRough(MCC& self, const engine::Vector3& point, bool roughSet) {
    self.SetFocusPoint(point, roughSet);
}
void SetFocusDistance(MCC& self, const engine::Vector3& dis) {
    self.SetFocusDistance(dis);
}
void SetFocusDistanceRough(MCC& self, const engine::Vector3& dis, bool roughSet) {
    self.SetFocusDistance(dis, roughSet);
}

} // namespace

void Zor_MainCameraControllerWrap::Register(script::Registrar& r) {
    Wrap::Class<MCC, engine::Behaviour>(r, "MainCameraController")
        .Method<&MCC::EnableCamera>("EnableCamera")
        .Method<&MCC::IsCameraEnabled>("IsCameraEnabled")
        .Method<&MCC::GetFocusPoint>("GetFocusPoint")
        .Overloads<&SetFocusPoint, &SetFocusPointRough>("SetFocusPoint")
        .Method<&MCC::GetFocusDistance>("GetFocusDistance")
        .Overloads<&SetFocusDistance, &SetFocusDistanceRough>("SetFocusDistance")
        .Method<&MCC::GetvalidRangeFocusPos>("GetvalidRangeFocusPos")
        .Method<&MCC::AddRenderLayer>("AddRenderLayer")
        .Method<&MCC::RemoveRenderLayer>("RemoveRenderLayer")
        .Method<&MCC::HasRenderLayer>("HasRenderLayer")
        .Method<&MCC::GetFieldOfView>("GetFieldOfView")
        .Method<&MCC::SetFieldOfView>("SetFieldOfView")
        .Eq()
        .ToString()
        .Var<&MCC::onCameraScaleChangeCallback>("onCameraScaleChangeCallback")
        .Var<&MCC::onCameraPositionChangeCallback>("onCameraPositionChangeCallback")
        .Property<&MCC::IsCameraEnabled, &MCC::EnableCamera>("cameraEnabled")
        .Property<&MCC::cameraCullingMask, &MCC::SetCameraCullingMask>("cameraCullingMask")
        .Property<&MCC::GetFocusPoint, &SetFocusPoint>("focusPoint")
        .Property<&MCC::GetFocusDistance, &SetFocusDistance>("focusDistance")
        .Var<&MCC::_freeControl>("freeControl")
        .Var<&MCC::_moveSpeed>("moveSpeed")
        .Var<&MCC::_ellipseMoveMode>("ellipseMoveMode")
        .Var<&MCC::_moveRangeParam1>("moveRangeParam1")
        .Var<&MCC::_moveRangeParam2>("moveRangeParam2")
        .ReadOnly<&MCC::mainCamera>("mainCamera")
        .CallbackConstructor<Callbacks::MainCameraController_OnCameraPositionChangeCallback_Tag>(
            "OnCameraPositionChangeCallback")
        .CallbackConstructor<Callbacks::MainCameraController_OnCameraScaleChangeCallback_Tag>(
            "OnCameraScaleChangeCallback");
}

} // namespace Zor
