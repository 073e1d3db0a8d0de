// Zor.UIUtil for the scripts: the widget family by (transform, path, ...) and its helpers. The
// class has no state; New makes an instance all the same.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "resources/UrlImage.h"
#include "ui/ScriptTypeArg.h"
#include "ui/UIUtil.h"
#include "ui/drag/UIDragItem.h"
#include "ui/lists/UIItemList.h"
#include "ui/model/UIEffectContainer.h"
#include "ui/model/UIModelView.h"
#include "ui/scroll/UIScrollList.h"
#include "ui/widgets/QRCodeImage.h"

#include <optional>
#include <string>
#include <vector>

namespace Zor {

namespace {

using engine::Transform;

engine::Component* ChildComponentByType(Transform* trans, std::string_view subPath,
                                        const ScriptTypeArg& type) {
    return UIUtil::GetChildComponent(trans, subPath, type.name);
}

void SetColorValue(Transform* trans, std::string_view subPath, const engine::Color& color) {
    UIUtil::SetColor(trans, subPath, color);
}
void SetColorRgb(Transform* trans, std::string_view subPath, float r, float g, float b) {
    UIUtil::SetColor(trans, subPath, r, g, b);
}
void SetColorRgba(Transform* trans, std::string_view subPath, float r, float g, float b, float a) {
    UIUtil::SetColor(trans, subPath, r, g, b, a);
}
engine::Component* ChildComponentByName(Transform* trans, std::string_view subPath,
                                        std::string_view typeName) {
    return UIUtil::GetChildComponent(trans, subPath, typeName);
}

// SetDropdownOptions(trans, subPath, options): entries 1..#options; a non-string entry (a number
// too) is an empty option.
int SetDropdownOptions(lua_State* L) {
    return script::Guard(L, [L] {
        int n = lua_gettop(L);
        if (n != 3) {
            throw std::runtime_error(engine::Format("no overload for method takes '{0}' arguments", n));
        }
        Transform* trans = script::Stack<Transform*>::Read(L, 1);
        std::string subPath = script::Stack<std::string>::Read(L, 2);
        std::vector<std::optional<std::string>> options;
        if (lua_type(L, 3) == LUA_TTABLE) {
            int count = static_cast<int>(lua_objlen(L, 3));
            for (int i = 1; i <= count; ++i) {
                lua_rawgeti(L, 3, i);
                if (lua_type(L, -1) == LUA_TSTRING) {
                    std::size_t len = 0;
                    const char* s = lua_tolstring(L, -1, &len);
                    options.emplace_back(std::string(s, len));
                } else {
                    options.emplace_back(std::nullopt);
                }
                lua_pop(L, 1);
            }
        } else if (!lua_isnil(L, 3)) {
            script::ThrowArgError(L, 3, "table");
        }
        UIUtil::SetDropdownOptions(trans, subPath, options);
        return 0;
    });
}

} // namespace

void Zor_UIUtilWrap::Register(script::Registrar& r) {
    using U = UIUtil;
    Wrap::Class<UIUtil>(r, "UIUtil")
        .New<Wrap::Ctor<>>()
        .Method<&U::FindChild>("FindChild")
        .Overloads<&ChildComponentByName, &ChildComponentByType>("GetChildComponent")
        .Method<&U::SetChildActive>("SetChildActive")
        .Method<&U::IsChildActive>("IsChildActive")
        .Method<&U::SetText>("SetText")
        .Method<&U::GetText>("GetText")
        .Method<&U::SetImage>("SetImage")
        .Method<&U::GetImage>("GetImage")
        .Overloads<&SetColorValue, &SetColorRgb, &SetColorRgba>("SetColor")
        .Method<&U::GetColor>("GetColor")
        .Method<&U::SetInteractable>("SetInteractable")
        .Method<&U::IsInteractable>("IsInteractable")
        .Method<&U::SetToggled>("SetToggled")
        .Method<&U::IsToggled>("IsToggled")
        .Method<&U::SetSliderValue>("SetSliderValue")
        .Method<&U::GetSliderValue>("GetSliderValue")
        .Method<&U::SetScrollBarValue>("SetScrollBarValue")
        .Method<&U::GetScrollBarValue>("GetScrollBarValue")
        .Method<&U::SetScrollRectValue>("SetScrollRectValue")
        .Method<&U::GetScrollRectValue>("GetScrollRectValue")
        .Method<&U::SetScrollRectValueH>("SetScrollRectValueH")
        .Method<&U::GetScrollRectValueH>("GetScrollRectValueH")
        .Method<&U::SetScrollRectValueV>("SetScrollRectValueV")
        .Method<&U::GetScrollRectValueV>("GetScrollRectValueV")
        .Method<&U::SetInputFieldText>("SetInputFieldText")
        .Method<&U::GetInputFieldText>("GetInputFieldText")
        .Method<&U::GetWidth>("GetWidth")
        .Method<&U::GetHeight>("GetHeight")
        .Method<&U::SetWidth>("SetWidth")
        .Method<&U::SetHeight>("SetHeight")
        .Method<&U::GetScale>("GetScale")
        .Method<&U::SetScale>("SetScale")
        .Method<&U::GetImageFillAmount>("GetImageFillAmount")
        .Method<&U::SetImageFillAmount>("SetImageFillAmount")
        .Method<&U::GetTargetScrollRectValue>("GetTargetScrollRectValue")
        .Method<&U::SetPosToTouchPoint>("SetPosToTouchPoint")
        .Function("SetDropdownOptions", &SetDropdownOptions)
        .Method<&U::TriggerVibrate>("TriggerVibrate")
        .Method<&U::NameToLayer>("NameToLayer")
        // the host's widgets
        .Method<&U::SetRichText>("SetRichText")
        .Method<&U::GetRichText>("GetRichText")
        .Method<&U::SetTextStyle>("SetTextStyle")
        .Method<&U::GetTextStyle>("GetTextStyle")
        .Method<&U::GetImageDissolveValue>("GetImageDissolveValue")
        .Method<&U::SetImageDissolveValue>("SetImageDissolveValue")
        .Method<&U::GetQRCodeImage>("GetQRCodeImage")
        .Method<&U::SetQRCodeImage>("SetQRCodeImage")
        .Method<&U::SetAsyncImage>("SetAsyncImage")
        .Method<&U::SetSubCanvasSortingOrderOffset>("SetSubCanvasSortingOrderOffset")
        .Method<&U::GetSubCanvasSortingOrderOffset>("GetSubCanvasSortingOrderOffset")
        .Method<&U::GetItemList>("GetItemList")
        .Method<&U::GetScrollList>("GetScrollList")
        .Method<&U::GetUrlImage>("GetUrlImage")
        .Method<&U::SetUrlImage>("SetUrlImage")
        .Method<&U::GetUIModelView>("GetUIModelView")
        .Method<&U::GetUIEffect>("GetUIEffect")
        .Method<&U::SetUIEffect>("SetUIEffect")
        .Method<&U::GetDragItem>("GetDragItem")
        .Method<&U::GetDragType>("GetDragType")
        .Method<&U::SetDragType>("SetDragType")
        .Method<&U::GetDragIndex>("GetDragIndex")
        .Method<&U::SetDragIndex>("SetDragIndex")
        .ToString();
}

} // namespace Zor
