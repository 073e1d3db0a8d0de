#pragma once
// A scroll list over a rect of a given size, with an item template (anchored at the bottom left)
// and a recorder of the items handed to the item callback.
#include "UiFixture.h"
#include "ui/scroll/UIScrollList.h"

#include <vector>

namespace uiwidgets {

struct ScrollListTest : UiTest {
    Zor::UIScrollList* list = nullptr;
    engine::RectTransform* itemTemplate = nullptr;
    std::vector<int> handed;

    // A list of that size; its first frame has run.
    Zor::UIScrollList* MakeList(const engine::Vector2& size) {
        auto* go = MakeObject("List");
        go->GetComponent<engine::RectTransform>()->SetSizeDelta(size);
        auto* templateObject = MakeObject("Item");
        itemTemplate = templateObject->GetComponent<engine::RectTransform>();
        itemTemplate->SetAnchorMin({0, 0});
        itemTemplate->SetAnchorMax({0, 0});
        itemTemplate->SetParent(go->transform(), false);
        list = go->AddComponent<Zor::UIScrollList>();
        list->_itemTemplate = itemTemplate;
        engine->Step(0.0f);
        return list;
    }

    Zor::UIScrollList::SingleItemActivatedCallback Recorder() {
        return Zor::UIScrollList::SingleItemActivatedCallback::FromFunction(
            [this](const script::LuaValue&, engine::Transform* item, int index, const script::LuaValue&) {
                EXPECT_NE(item, nullptr);
                handed.push_back(index);
            });
    }

    // The number of copies of the template under the list (shown and free).
    int Copies() const { return list->transform()->childCount() - 1; }

    std::vector<int> ShownIndices() const {
        std::vector<int> out;
        for (const auto& item : list->visibleItems()) {
            out.push_back(item.index);
        }
        return out;
    }
};

} // namespace uiwidgets
