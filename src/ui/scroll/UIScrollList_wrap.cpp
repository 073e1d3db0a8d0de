// Zor.UIScrollList for the scripts: SetItemNum by argument count (2, 4 or 5 with the list), the
// line and value conversions, the input handlers, the settings and the public state; the nested
// ScrollType and MovementType and the constructor of ScrollValueChangedCallback.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/scroll/UIScrollList.h"

namespace Zor {

namespace {

using List = UIScrollList;

void SetItemNum1(List& l, int num) {
    l.SetItemNum(num);
}
void SetItemNum3(List& l, int num, List::SingleItemActivatedCallback cb, script::LuaValue caller) {
    l.SetItemNum(num, std::move(cb), std::move(caller));
}
void SetItemNum4(List& l, int num, List::SingleItemActivatedCallback cb, script::LuaValue caller,
                 script::LuaValue arg) {
    l.SetItemNum(num, std::move(cb), std::move(caller), std::move(arg));
}

template <void (List::*Handler)(engine::PointerEventData&)>
void Forward(List& l, engine::PointerEventData* e) {
    if (e) {
        (l.*Handler)(*e);
    }
}

} // namespace

void Zor_UIScrollListWrap::Register(script::Registrar& r) {
    Wrap::Class<List, engine::Behaviour>(r, "UIScrollList")
        .Overloads<&SetItemNum1, &SetItemNum3, &SetItemNum4>("SetItemNum")
        .Method<&List::GetItemByIndex>("GetItemByIndex")
        .Method<&List::ItemIndexToAlineScrollValue>("ItemIndexToAlineScrollValue")
        .Method<&List::LineIndexToAlineScrollValue>("LineIndexToAlineScrollValue")
        .Method<&List::ScrollValueToAlineLineIndex>("ScrollValueToAlineLineIndex")
        .Method<&Forward<&List::OnScroll>>("OnScroll")
        .Method<&Forward<&List::OnInitializePotentialDrag>>("OnInitializePotentialDrag")
        .Method<&Forward<&List::OnBeginDrag>>("OnBeginDrag")
        .Method<&Forward<&List::OnDrag>>("OnDrag")
        .Method<&Forward<&List::OnEndDrag>>("OnEndDrag")
        .Eq()
        .ToString()
        .Var<&List::scrollValueChangedCallback>("scrollValueChangedCallback")
        .Property<&List::scrollbar, &List::SetScrollbar>("scrollbar")
        .Property<&List::scrollValue, &List::SetScrollValue>("scrollValue")
        .Property<&List::scrollType, &List::SetScrollType>("scrollType")
        .Property<&List::dragable, &List::SetDragable>("dragable")
        .Property<&List::autoReset, &List::SetAutoReset>("autoReset")
        .Property<&List::itemNumPerLine, &List::SetItemNumPerLine>("itemNumPerLine")
        .Property<&List::ceil, &List::SetCeil>("ceil")
        .Property<&List::spacing, &List::SetSpacing>("spacing")
        .Property<&List::padingTopLeft, &List::SetPadingTopLeft>("padingTopLeft")
        .Property<&List::padingBottomRight, &List::SetPadingBottomRight>("padingBottomRight")
        .Property<&List::movementType, &List::SetMovementType>("movementType")
        .Property<&List::deceleration, &List::SetDeceleration>("deceleration")
        .Property<&List::alineScrollValue, &List::SetAlineScrollValue>("alineScrollValue")
        .Var<&List::proxy>("proxy")
        .Var<&List::_dirty>("_dirty")
        .Var<&List::_contentSize>("_contentSize")
        .Var<&List::_visibleStartIndex>("_visibleStartIndex")
        .Var<&List::_visibleEndIndex>("_visibleEndIndex")
        .Var<&List::_moveSpeed>("_moveSpeed")
        .Var<&List::_draging>("_draging")
        .Var<&List::_beginDragTime>("_beginDragTime")
        .Var<&List::_beginDragPos>("_beginDragPos")
        .ReadOnly<&List::itemNum>("itemNum")
        .ReadOnly<&List::scrollSize>("scrollSize")
        .ReadOnly<&List::rectTransform>("rectTransform")
        .CallbackConstructor<Callbacks::UIScrollList_ScrollValueChangedCallback_Tag>(
            "ScrollValueChangedCallback");
    r.BeginModule("UIScrollList");
    Wrap::Enum<List::ScrollType>(r, "ScrollType")
        .Member("Vertical", List::ScrollType::Vertical)
        .Member("Horizontal", List::ScrollType::Horizontal);
    Wrap::Enum<List::MovementType>(r, "MovementType")
        .Member("None", List::MovementType::None)
        .Member("Inertia", List::MovementType::Inertia)
        .Member("AutoAline", List::MovementType::AutoAline);
    r.EndModule();
}

} // namespace Zor
