#include "ui/lists/UIItemList.h"

#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/SerializedFields.h"

#include <utility>

namespace Zor {

UIItemList::UIItemList() : _items(*this) {}

void UIItemList::SetTemplate(engine::GameObject* itemTemplate) {
    _items._template = itemTemplate;
    if (itemTemplate) {
        itemTemplate->SetActive(false);
    }
}

void UIItemList::Awake() {
    if (engine::GameObject* t = _items._template.get()) {
        t->SetActive(false);
    }
}

void UIItemList::DropPending() {
    for (const ItemListCmd& cmd : _cmdList) {
        Utility::DisposeObjectAsLuaTable(cmd._arg);
    }
    _cmdList.clear();
}

void UIItemList::SetItemNum(int num, SingleItemActivatedCallback cb, script::LuaValue caller,
                            script::LuaValue arg) {
    DropPending();
    _cmdList.push_back({ItemListCmdType::SetItemNum, 0, ItemListCopies::CheckedCount(num, "UIItemList"),
                        std::move(cb), std::move(caller), std::move(arg)});
}

void UIItemList::Increase(SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg) {
    engine::Log::Info("UIItemList:Increase");
    _cmdList.push_back({ItemListCmdType::Increase, 0, 0, std::move(cb), std::move(caller), std::move(arg)});
}

void UIItemList::Decrease() {
    _cmdList.push_back({ItemListCmdType::Decrease});
}

void UIItemList::PopFront() {
    engine::Log::Info("UIItemList:UIItemList:PopFront ");
    _cmdList.push_back({ItemListCmdType::PopFront});
}

void UIItemList::DeleteAll() {
    _cmdList.push_back({ItemListCmdType::DeleteAll});
}

void UIItemList::DeleteOne(int index) {
    _cmdList.push_back({ItemListCmdType::DeleteOne, index});
}

void UIItemList::DoSetActiveItemNum(int num, SingleItemActivatedCallback cb, script::LuaValue caller,
                                    script::LuaValue arg) {
    _items.ApplyCount(ItemListCopies::CheckedCount(num, "UIItemList"), cb, caller, arg);
}

void UIItemList::DoIncrease(SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg) {
    engine::Log::Info("UIItemList:DoIncrease :_activeItemNum = {}", _items._itemNum);
    _items.Increase(cb, caller, arg);
}

void UIItemList::Execute(const ItemListCmd& cmd) {
    switch (cmd._type) {
    case ItemListCmdType::SetItemNum:
        _items.ApplyCount(cmd._num, cmd._callback, cmd._caller, cmd._arg);
        break;
    case ItemListCmdType::Increase:
        DoIncrease(cmd._callback, cmd._caller, cmd._arg);
        break;
    case ItemListCmdType::Decrease:
        _items.Decrease();
        break;
    case ItemListCmdType::PopFront:
        _items.PopFront();
        break;
    case ItemListCmdType::DeleteAll:
        _items.DeleteAll();
        break;
    case ItemListCmdType::DeleteOne:
        _items.DeleteOne(cmd._index);
        break;
    }
}

engine::Routine UIItemList::CoFill(ItemListCmd cmd) {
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

engine::Routine UIItemList::CoWork() {
    for (;;) {
        if (!_cmdList.empty()) {
            ItemListCmd cmd = std::move(_cmdList.front());
            _cmdList.pop_front();
            if (cmd._type == ItemListCmdType::SetItemNum && _oneItemPerFrame) {
                co_await CoFill(std::move(cmd));
                co_await engine::NextFrame{};
                continue;
            }
            Execute(cmd);
        }
        co_await engine::NextFrame{};
    }
}

void UIItemList::OnEnable() {
    _work = StartCoroutine(CoWork());
}

void UIItemList::OnDisable() {
    StopCoroutine(_work);
    DropPending();
    Utility::DisposeObjectAsLuaTable(_fillArg);
    _fillArg = {};
}

void UIItemList::OnDestroy() {
    _items.DeleteAll();
    DropPending();
    Utility::DisposeObjectAsLuaTable(_fillArg);
}

void UIItemList::DeclareFields(engine::SerializedFields::Declarer<UIItemList>& f) {
    f.Property(
         "_template", [](const UIItemList& l) { return l._items._template; },
         [](UIItemList& l, engine::Ref<engine::GameObject> t) { l._items._template = std::move(t); })
        .Field("_oneItemPerFrame", &UIItemList::_oneItemPerFrame);
}

} // namespace Zor
