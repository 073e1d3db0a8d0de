#include "ui/lists/UIItemListEx.h"

#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/SerializedFields.h"

#include <utility>

namespace Zor {

UIItemListEx::UIItemListEx() : _cmdList(kCommandCapacity), _items(*this) {}

void UIItemListEx::SetTemplate(engine::GameObject* itemTemplate) {
    _items._template = itemTemplate;
    if (itemTemplate) {
        itemTemplate->SetActive(false);
    }
}

void UIItemListEx::Awake() {
    if (engine::GameObject* t = _items._template.get()) {
        t->SetActive(false);
    }
}

void UIItemListEx::DropPending() {
    while (_cmdList.Size() > 0) {
        Utility::DisposeObjectAsLuaTable(_cmdList.PopFront()._arg);
    }
}

void UIItemListEx::Queue(ItemListCmd cmd) {
    _cmdList.PushBack(std::move(cmd));
}

void UIItemListEx::SetItemNum(int num) {
    SetItemNum(num, {}, {}, {});
}

void UIItemListEx::SetItemNum(int num, SingleItemActivatedCallback cb, script::LuaValue caller) {
    SetItemNum(num, std::move(cb), std::move(caller), {});
}

void UIItemListEx::SetItemNum(int num, SingleItemActivatedCallback cb, script::LuaValue caller,
                              script::LuaValue arg) {
    num = ItemListCopies::CheckedCount(num, "UIItemListEx");
    if (_isSyncMode) {
        _items.ApplyCount(num, cb, caller, arg);
        return;
    }
    DropPending();
    Queue({ItemListCmdType::SetItemNum, 0, num, std::move(cb), std::move(caller), std::move(arg)});
}

void UIItemListEx::Increase(SingleItemActivatedCallback cb, script::LuaValue caller) {
    Increase(std::move(cb), std::move(caller), {});
}

void UIItemListEx::Increase(SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg) {
    ItemListCmd cmd{ItemListCmdType::Increase, 0, 0, std::move(cb), std::move(caller), std::move(arg)};
    if (_isSyncMode) {
        Execute(cmd);
    } else {
        Queue(std::move(cmd));
    }
}

void UIItemListEx::Decrease() {
    ItemListCmd cmd{ItemListCmdType::Decrease};
    _isSyncMode ? Execute(cmd) : Queue(std::move(cmd));
}

void UIItemListEx::PopFront() {
    engine::Log::Info("UIItemList:UIItemList:PopFront ");
    ItemListCmd cmd{ItemListCmdType::PopFront};
    _isSyncMode ? Execute(cmd) : Queue(std::move(cmd));
}

void UIItemListEx::ClearAllItems() {
    ItemListCmd cmd{ItemListCmdType::ClearAllItems};
    _isSyncMode ? Execute(cmd) : Queue(std::move(cmd));
}

void UIItemListEx::RemoveItemAt(int index) {
    ItemListCmd cmd{ItemListCmdType::RemoveItemAt, index};
    _isSyncMode ? Execute(cmd) : Queue(std::move(cmd));
}

void UIItemListEx::Execute(const ItemListCmd& cmd) {
    switch (cmd._type) {
    case ItemListCmdType::SetItemNum:
        _items.ApplyCount(cmd._num, cmd._callback, cmd._caller, cmd._arg);
        break;
    case ItemListCmdType::Increase:
        _items.Increase(cmd._callback, cmd._caller, cmd._arg);
        break;
    case ItemListCmdType::Decrease:
        _items.Decrease();
        break;
    case ItemListCmdType::PopFront:
        _items.PopFront();
        break;
    case ItemListCmdType::ClearAllItems:
        _items.DeleteAll();
        break;
    case ItemListCmdType::RemoveItemAt:
        _items.DeleteOne(cmd._index);
        break;
    }
}

engine::Routine UIItemListEx::CoFill(ItemListCmd cmd) {
    _fillArg = cmd._arg;
    _items.BeginCount(cmd._num);
    for (int i = 0; i < cmd._num; ++i) {
        if (i > 0) {
            co_await engine::NextFrame{};
        }
        _items.ShowAt(i, cmd._callback, cmd._caller, cmd._arg);
    }
    Utility::DisposeObjectAsLuaTable(_fillArg);
    _fillArg = {};
}

engine::Routine UIItemListEx::CoWork() {
    for (;;) {
        if (_cmdList.Size() > 0) {
            ItemListCmd cmd = _cmdList.PopFront();
            if (cmd._type == ItemListCmdType::SetItemNum) {
                co_await CoFill(std::move(cmd));
            } else {
                Execute(cmd);
            }
        }
        co_await engine::NextFrame{};
    }
}

void UIItemListEx::StartWork() {
    if (isActiveAndEnabled()) {
        _work = StartCoroutine(CoWork());
    }
}

void UIItemListEx::OnEnable() {
    StartWork();
}

void UIItemListEx::OnDisable() {
    StopCoroutine(_work);
}

void UIItemListEx::Reset() {
    StopCoroutine(_work);
    Utility::DisposeObjectAsLuaTable(_fillArg);
    _fillArg = {};
    _items.DeleteAll();
    DropPending();
    StartWork();
}

void UIItemListEx::OnDestroy() {
    _items.DeleteAll();
    DropPending();
    Utility::DisposeObjectAsLuaTable(_fillArg);
    Utility::DisposeObjectAsLuaTable(proxy);
}

void UIItemListEx::DeclareFields(engine::SerializedFields::Declarer<UIItemListEx>& f) {
    f.Property(
         "_template", [](const UIItemListEx& l) { return l._items._template; },
         [](UIItemListEx& l, engine::Ref<engine::GameObject> t) { l._items._template = std::move(t); })
        .Field("_isSyncMode", &UIItemListEx::_isSyncMode);
}

} // namespace Zor
