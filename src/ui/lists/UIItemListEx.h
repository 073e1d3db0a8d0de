#pragma once
// An item list for object templates and host code: changes wait in a ring of 1000 commands (at
// most 999; a command pushed into a full ring is dropped with the ring's warning) and a routine
// carries out one per frame; a queued count is applied one item per frame. In synchronous mode
// every operation is carried out at once. Disabling pauses the routine and keeps the commands.
#include "base/RingBuffer.h"
#include "engine/core/Routine.h"
#include "engine/core/SerializedFields.h"
#include "ui/lists/ItemListCopies.h"

namespace Zor {

class UIItemListEx final : public engine::Behaviour {
    ZOR_OBJECT(UIItemListEx, engine::Behaviour, "Zor.UIItemListEx")
public:
    enum class ItemListCmdType : int {
        SetItemNum = 0,
        Increase = 1,
        Decrease = 2,
        PopFront = 3,
        ClearAllItems = 4,
        RemoveItemAt = 5
    };
    using ItemListCmd = ItemListCmdOf<ItemListCmdType>;
    static constexpr int kCommandCapacity = 1000;

    UIItemListEx();

    bool _isSyncMode = false;
    script::LuaValue proxy;

    void SetTemplate(engine::GameObject* itemTemplate);
    engine::GameObject* itemTemplate() const { return _items._template.get(); }

    void SetItemNum(int num);
    void SetItemNum(int num, SingleItemActivatedCallback cb, script::LuaValue caller);
    void SetItemNum(int num, SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg);
    void Increase(SingleItemActivatedCallback cb, script::LuaValue caller);
    void Increase(SingleItemActivatedCallback cb, script::LuaValue caller, script::LuaValue arg);
    void Decrease();
    void PopFront();
    void ClearAllItems();
    void RemoveItemAt(int index);
    // Destroys every copy and drops every pending command; the routine starts again.
    void Reset();
    engine::Transform* GetItemByIndex(int index) const { return _items.GetItemByIndex(index); }
    int itemNum() const { return _items._itemNum; }
    int copyCount() const { return _items.copyCount(); }
    int pendingCommandCount() const { return _cmdList.Size(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DeclareFields(engine::SerializedFields::Declarer<UIItemListEx>& f);

private:
    void Queue(ItemListCmd cmd);
    void DropPending();
    void Execute(const ItemListCmd& cmd);
    void StartWork();
    engine::Routine CoWork();
    engine::Routine CoFill(ItemListCmd cmd);

    RingBuffer<ItemListCmd> _cmdList;
    ItemListCopies _items;
    engine::Coroutine _work;
    script::LuaValue _fillArg;
};

} // namespace Zor
