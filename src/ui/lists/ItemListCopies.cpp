#include "ui/lists/ItemListCopies.h"

#include "core/util/Utility.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>

namespace Zor {

int ItemListCopies::CheckedCount(int num, const char* listName) {
    if (num >= 0) {
        return num;
    }
    engine::Log::Warning("{}: item count {} taken as 0", listName, num);
    return 0;
}

void ItemListCopies::HandOver(const SingleItemActivatedCallback& cb, const script::LuaValue& caller,
                              engine::Transform* copy, int index, const script::LuaValue& arg) {
    if (!cb || !copy) {
        return;
    }
    try {
        cb(caller, copy, index, arg);
    } catch (...) {
        engine::Log::CurrentException("item list callback");
    }
}

engine::Transform* ItemListCopies::MakeCopy() {
    engine::GameObject* original = _template.get();
    if (!original) {
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(original, owner_.transform());
    copy->SetActive(true);
    _itemList.emplace_back(copy->transform());
    return copy->transform();
}

void ItemListCopies::BeginCount(int num) {
    _itemNum = num;
    for (int i = num; i < copyCount(); ++i) {
        if (engine::Transform* t = _itemList[i].get()) {
            t->gameObject()->SetActive(false);
        }
    }
}

void ItemListCopies::ShowAt(int index, const SingleItemActivatedCallback& cb, const script::LuaValue& caller,
                            const script::LuaValue& arg) {
    engine::Transform* copy = nullptr;
    if (index < copyCount()) {
        copy = _itemList[index].get();
        if (copy) {
            copy->gameObject()->SetActive(true);
        }
    } else {
        copy = MakeCopy();
    }
    HandOver(cb, caller, copy, index, arg);
}

void ItemListCopies::ApplyCount(int num, const SingleItemActivatedCallback& cb,
                                const script::LuaValue& caller, const script::LuaValue& arg) {
    BeginCount(num);
    for (int i = 0; i < num; ++i) {
        ShowAt(i, cb, caller, arg);
    }
    Utility::DisposeObjectAsLuaTable(arg);
}

void ItemListCopies::Increase(const SingleItemActivatedCallback& cb, const script::LuaValue& caller,
                              const script::LuaValue& arg) {
    const int index = _itemNum;
    engine::Transform* copy = nullptr;
    if (index < copyCount() && _itemList[index]) {
        copy = _itemList[index].get();
        copy->gameObject()->SetActive(true);
    } else {
        copy = MakeCopy();
    }
    if (copy) {
        ++_itemNum;
    }
    HandOver(cb, caller, copy, index, arg);
    Utility::DisposeObjectAsLuaTable(arg);
}

void ItemListCopies::Decrease() {
    if (_itemNum <= 0) {
        return;
    }
    --_itemNum;
    if (_itemNum < copyCount()) {
        if (engine::Transform* t = _itemList[_itemNum].get()) {
            t->gameObject()->SetActive(false);
        }
    }
}

void ItemListCopies::MoveToEnd(int index) {
    engine::Ref<engine::Transform> moved = _itemList[index];
    _itemList.erase(_itemList.begin() + index);
    _itemList.push_back(moved);
    if (engine::Transform* t = moved.get()) {
        t->SetAsLastSibling();
        t->gameObject()->SetActive(false);
    }
}

void ItemListCopies::PopFront() {
    if (_itemNum <= 0 || _itemList.empty()) {
        return;
    }
    --_itemNum;
    MoveToEnd(0);
}

void ItemListCopies::DeleteAll() {
    for (const auto& copy : _itemList) {
        if (engine::Transform* t = copy.get()) {
            engine::Object::DestroyImmediate(t->gameObject());
        }
    }
    _itemList.clear();
    _itemNum = 0;
}

void ItemListCopies::DeleteOne(int index) {
    if (index < 0 || index >= copyCount()) {
        return;
    }
    if (index < _itemNum) {
        --_itemNum;
    }
    MoveToEnd(index);
}

engine::Transform* ItemListCopies::GetItemByIndex(int index) const {
    if (index < 0 || index >= copyCount()) {
        return nullptr;
    }
    return _itemList[index].get();
}

} // namespace Zor
