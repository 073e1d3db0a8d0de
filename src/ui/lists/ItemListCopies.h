#pragma once
// The copies of an item list: copies of one template under the list object, the first itemNum of
// them shown (active) in display order, the rest hidden and kept for reuse. Every shown copy that
// is handed over goes to the item callback as (caller, copy, index, arg); a script error there is
// logged and the work goes on. Children order follows the copies' order, so a layout group shows
// them as the list holds them.
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "script/LuaValue.h"

#include <vector>

namespace Zor {

using SingleItemActivatedCallback = Callbacks::SingleItemActivatedCallback;

// One queued change of a list; Type is the list's command type.
template <typename Type> struct ItemListCmdOf {
    Type _type{};
    int _index = 0;
    int _num = 0;
    SingleItemActivatedCallback _callback;
    script::LuaValue _caller;
    script::LuaValue _arg;
};

class ItemListCopies {
public:
    engine::Ref<engine::GameObject> _template;
    int _itemNum = 0;
    std::vector<engine::Ref<engine::Transform>> _itemList;

    // `owner` is the list component; its object holds the copies.
    explicit ItemListCopies(engine::Behaviour& owner) : owner_(owner) {}

    // A count below 0 is taken as 0, with a warning naming `listName`.
    static int CheckedCount(int num, const char* listName);

    // The count, all at once (hands over every shown copy, then releases arg).
    void ApplyCount(int num, const SingleItemActivatedCallback& cb, const script::LuaValue& caller,
                    const script::LuaValue& arg);
    // The stepwise count: Begin sets the count and hides the copies beyond it; ShowAt shows (or
    // makes) the copy at one index and hands it over.
    void BeginCount(int num);
    void ShowAt(int index, const SingleItemActivatedCallback& cb, const script::LuaValue& caller,
                const script::LuaValue& arg);
    // One more shown copy, handed over with the previous count as its index; then releases arg.
    void Increase(const SingleItemActivatedCallback& cb, const script::LuaValue& caller,
                  const script::LuaValue& arg);
    void Decrease();
    void PopFront();
    void DeleteAll();
    // A shown copy is hidden and moved to the end (the count falls by one); a hidden one is moved
    // to the end and the count stays; out of range: nothing.
    void DeleteOne(int index);
    engine::Transform* GetItemByIndex(int index) const;
    int copyCount() const { return static_cast<int>(_itemList.size()); }

    static void HandOver(const SingleItemActivatedCallback& cb, const script::LuaValue& caller,
                         engine::Transform* copy, int index, const script::LuaValue& arg);

private:
    engine::Transform* MakeCopy();
    void MoveToEnd(int index);

    engine::Behaviour& owner_;
};

} // namespace Zor
