// Zor.UIModuleBase for the scripts: ToTop, ToBottom, Find and the widget family on the component's
// own transform; panels inherit every member.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/UrlImage.h"
#include "ui/ScriptTypeArg.h"
#include "ui/UIModuleBase.h"
#include "ui/drag/UIDragItem.h"
#include "ui/lists/UIItemList.h"
#include "ui/model/UIEffectContainer.h"
#include "ui/model/UIModelView.h"
#include "ui/widgets/QRCodeImage.h"

namespace Zor {

namespace {

using B = UIModuleBase;

engine::Component* ChildComponentByName(B& self, std::string_view subPath, std::string_view typeName) {
    return self.GetChildComponent(subPath, typeName);
}
engine::Component* ChildComponentByType(B& self, std::string_view subPath, const ScriptTypeArg& type) {
    return self.GetChildComponent(subPath, type.name);
}
void SetColorValue(B& self, std::string_view subPath, const engine::Color& color) {
    self.SetColor(subPath, color);
}
void SetColorRgb(B& self, std::string_view subPath, float r, float g, float b) {
    self.SetColor(subPath, r, g, b);
}
void SetColorRgba(B& self, std::string_view subPath, float r, float g, float b, float a) {
    self.SetColor(subPath, r, g, b, a);
}
// Through the virtual call, so that a panel's override runs.
void ToTop(B& self) {
    self.ToTop();
}
void ToBottom(B& self) {
    self.ToBottom();
}

} // namespace

void Zor_UIModuleBaseWrap::Register(script::Registrar& r) {
    Wrap::Class<B, engine::Behaviour>(r, "UIModuleBase")
        .Method<&ToTop>("ToTop")
        .Method<&ToBottom>("ToBottom")
        .Method<&B::Find>("Find")
        .Method<&B::FindChild>("FindChild")
        .Overloads<&ChildComponentByName, &ChildComponentByType>("GetChildComponent")
        .Method<&B::SetChildActive>("SetChildActive")
        .Method<&B::IsChildActive>("IsChildActive")
        .Method<&B::SetText>("SetText")
        .Method<&B::GetText>("GetText")
        .Method<&B::SetImage>("SetImage")
        .Method<&B::GetImage>("GetImage")
        .Overloads<&SetColorValue, &SetColorRgb, &SetColorRgba>("SetColor")
        .Method<&B::GetColor>("GetColor")
        .Method<&B::SetInteractable>("SetInteractable")
        .Method<&B::IsInteractable>("IsInteractable")
        .Method<&B::SetToggled>("SetToggled")
        .Method<&B::IsToggled>("IsToggled")
        .Method<&B::SetSliderValue>("SetSliderValue")
        .Method<&B::GetSliderValue>("GetSliderValue")
        .Method<&B::SetScrollBarValue>("SetScrollBarValue")
        .Method<&B::GetScrollBarValue>("GetScrollBarValue")
        .Method<&B::SetScrollRectValue>("SetScrollRectValue")
        .Method<&B::GetScrollRectValue>("GetScrollRectValue")
        .Method<&B::SetScrollRectValueH>("SetScrollRectValueH")
        .Method<&B::GetScrollRectValueH>("GetScrollRectValueH")
        .Method<&B::SetScrollRectValueV>("SetScrollRectValueV")
        .Method<&B::GetScrollRectValueV>("GetScrollRectValueV")
        .Method<&B::SetInputFieldText>("SetInputFieldText")
        .Method<&B::GetInputFieldText>("GetInputFieldText")
        .Method<&B::GetWidth>("GetWidth")
        .Method<&B::GetHeight>("GetHeight")
        .Method<&B::SetWidth>("SetWidth")
        .Method<&B::SetHeight>("SetHeight")
        .Method<&B::GetImageFillAmount>("GetImageFillAmount")
        .Method<&B::SetImageFillAmount>("SetImageFillAmount")
        // the host's widgets
        .Method<&B::SetRichText>("SetRichText")
        .Method<&B::GetRichText>("GetRichText")
        .Method<&B::GetQRCodeImage>("GetQRCodeImage")
        .Method<&B::SetQRCodeImage>("SetQRCodeImage")
        .Method<&B::SetAsyncImage>("SetAsyncImage")
        .Method<&B::GetItemList>("GetItemList")
        .Method<&B::GetUrlImage>("GetUrlImage")
        .Method<&B::SetUrlImage>("SetUrlImage")
        .Method<&B::GetUIModelView>("GetUIModelView")
        .Method<&B::GetUIEffect>("GetUIEffect")
        .Method<&B::SetUIEffect>("SetUIEffect")
        .Method<&B::GetDragItem>("GetDragItem")
        .Method<&B::GetDragType>("GetDragType")
        .Method<&B::SetDragType>("SetDragType")
        .Method<&B::GetDragIndex>("GetDragIndex")
        .Method<&B::SetDragIndex>("SetDragIndex")
        .Eq()
        .ToString();
}

} // namespace Zor
