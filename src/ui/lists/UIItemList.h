#pragma once
// The scripts' item list: changes are queued and a routine carries out one per frame (started when
// the list is enabled, its first step at once); a new count drops the commands still waiting.
// With _oneItemPerFrame a count is applied one item per frame. Disabling drops the pending
// commands. A script error in the item callback is logged and the list goes on.
#include "engine/core/Routine.h"
#include "engine/core/SerializedFields.h"
#include "ui/lists/ItemListCopies.h"

#include <deque>

namespace Zor {

class UIItemList : public engine::Behaviour {
    ZOR_OBJECT(UIItemList, engine::Behaviour, "Zor.UIItemList")
public:
    enum class ItemListCmdType : int {
        SetItemNum = 0,
        Increase = 1,
        Decrease = 2,
        PopFront = 3,
        DeleteAll = 4,
        DeleteOne = 5
    };
    using ItemListCmd = ItemListCmdOf<ItemListCmdType>;

    UIItemList();

    bool _oneItemPerFrame = false;
    script::LuaValue proxy;

    void SetTemplate(engine::GameObject* itemTemplate);

    void SetItemNum(int num, SingleItemActivatedCallback cb = {}, script::LuaValue caller = {},
                    script::LuaValue arg = {});
    void Increase(SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg = {});
    void Decrease();
    void PopFront();
    void DeleteAll();
    void DeleteOne(int index);
    void DoSetActiveItemNum(int num, SingleItemActivatedCallback cb, script::LuaValue caller,
                            script::LuaValue arg);
    void DoIncrease(SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg);
    engine::Transform* GetItemByIndex(int index) const { return _items.GetItemByIndex(index); }
    int itemNum() const { return _items._itemNum; }
    int copyCount() const { return _items.copyCount(); }
    int pendingCommandCount() const { return static_cast<int>(_cmdList.size()); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIItemList>& f);

private:
    void DropPending();
    void Execute(const ItemListCmd& cmd);
    engine::Routine CoWork();
    engine::Routine CoFill(ItemListCmd cmd);

    std::deque<ItemListCmd> _cmdList;
    ItemListCopies _items;
    engine::Coroutine _work;
    script::LuaValue _fillArg;
};

} // namespace Zor
