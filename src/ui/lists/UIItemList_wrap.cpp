// Zor.UIItemList for the scripts: the queued operations (SetItemNum by 2, 4 or 5 arguments with the
// list, Increase by 3 or 4), the immediate ones, GetItemByIndex, itemNum, proxy and the nested
// ItemListCmdType.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "ui/lists/UIItemList.h"

namespace Zor {

namespace {

using List = UIItemList;

void SetItemNum1(List& l, int num) {
    l.SetItemNum(num);
}
void SetItemNum3(List& l, int num, SingleItemActivatedCallback cb, script::LuaValue caller) {
    l.SetItemNum(num, std::move(cb), std::move(caller));
}
void SetItemNum4(List& l, int num, SingleItemActivatedCallback cb, script::LuaValue caller,
                 script::LuaValue arg) {
    l.SetItemNum(num, std::move(cb), std::move(caller), std::move(arg));
}
void Increase2(List& l, SingleItemActivatedCallback cb, script::LuaValue caller) {
    l.Increase(std::move(cb), std::move(caller));
}
void Increase3(List& l, SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg) {
    l.Increase(std::move(cb), std::move(caller), std::move(arg));
}

} // namespace

void Zor_UIItemListWrap::Register(script::Registrar& r) {
    Wrap::Class<List, engine::Behaviour>(r, "UIItemList")
        .Overloads<&SetItemNum1, &SetItemNum3, &SetItemNum4>("SetItemNum")
        .Overloads<&Increase2, &Increase3>("Increase")
        .Method<&List::Decrease>("Decrease")
        .Method<&List::PopFront>("PopFront")
        .Method<&List::DeleteAll>("DeleteAll")
        .Method<&List::DeleteOne>("DeleteOne")
        .Method<&List::DoSetActiveItemNum>("DoSetActiveItemNum")
        .Method<&List::DoIncrease>("DoIncrease")
        .Method<&List::GetItemByIndex>("GetItemByIndex")
        .Eq()
        .ToString()
        .ReadOnly<&List::itemNum>("itemNum")
        .Var<&List::proxy>("proxy");
    r.BeginModule("UIItemList");
    Wrap::Enum<List::ItemListCmdType>(r, "ItemListCmdType")
        .Member("SetItemNum", List::ItemListCmdType::SetItemNum)
        .Member("Increase", List::ItemListCmdType::Increase)
        .Member("Decrease", List::ItemListCmdType::Decrease)
        .Member("PopFront", List::ItemListCmdType::PopFront)
        .Member("DeleteAll", List::ItemListCmdType::DeleteAll)
        .Member("DeleteOne", List::ItemListCmdType::DeleteOne);
    r.EndModule();
}

} // namespace Zor
