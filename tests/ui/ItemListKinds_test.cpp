// UISlider3D and UIWhirligig3D: item lists that templates name by their own types. Built from object
// data they read UIItemList's fields, deactivate their template and behave as UIItemList in every
// path (one command per frame, a new count dropping the pending ones, the one-item-per-frame fill,
// the guards, the same log lines).
#include "UiFixture.h"
#include "engine/assets/ObjectTree.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UISlider3D.h"
#include "ui/lists/UIWhirligig3D.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace uiwidgets {
namespace {

using namespace Zor;
using nlohmann::json;

const char* const kKinds[] = {"Zor.UISlider3D", "Zor.UIWhirligig3D"};

struct ItemListKindTest : UiTest {
    std::vector<std::string> handed; // "<index>:<copy name>"
    int made = 0;

    // A list object of that type with an item template as its child, built from object data.
    UIItemList* Build(const std::string& type, bool oneItemPerFrame) {
        const json node{
            {"name", "List"},
            {"components",
             {{{"type", "RectTransform"}},
              {{"type", type},
               {"fields", {{"_template", {{"ref", 2}}}, {"_oneItemPerFrame", oneItemPerFrame}}}}}},
            {"children", {{{"name", "Item"}, {"id", 2}, {"components", {{{"type", "RectTransform"}}}}}}}};
        std::string error;
        engine::GameObject* go = engine::ObjectTree::Build(node, nullptr, {}, &error);
        EXPECT_NE(go, nullptr) << error;
        if (!go) {
            return nullptr;
        }
        engine->Step(0.0f);
        return go->GetComponent<UIItemList>();
    }
    SingleItemActivatedCallback Recorder() {
        return SingleItemActivatedCallback::FromFunction(
            [this](const script::LuaValue&, engine::Transform* copy, int index, const script::LuaValue&) {
                if (copy->gameObject()->name().find("(Clone)") != std::string::npos) {
                    copy->gameObject()->SetName(fmt::format("c{}", made++));
                }
                handed.push_back(fmt::format("{}:{}", index, copy->gameObject()->name()));
            });
    }
    void Frame() { engine->Step(0.1f); }
};

TEST_F(ItemListKindTest, TemplatesNameThemByTheirOwnTypes) {
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        const engine::TypeRegistry::Entry* entry = engine::TypeRegistry::Find(kind);
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->type->IsA(UIItemList::StaticType()));
        UIItemList* list = Build(kind, false);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->Type().fullName, kind);
        EXPECT_FALSE(list->transform()->GetChild(0)->gameObject()->activeSelf()) << "template deactivated";
        EXPECT_TRUE(list->gameObject()->GetComponent(std::string(kind).substr(4)) == list);
        EXPECT_TRUE(list->gameObject()->GetComponent("UIItemList") == list);

        // A copy of the list object is the same kind of list with its own template.
        engine::GameObject* copy = engine::Instantiate(list->gameObject());
        auto* copied = copy->GetComponent<UIItemList>();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->Type().fullName, kind);
        copied->SetItemNum(2);
        Frame();
        EXPECT_EQ(copied->itemNum(), 2);
        EXPECT_EQ(copied->GetItemByIndex(0)->parent(), copied->transform());
    }
}

struct KindCase {
    const char* name;
    bool oneItemPerFrame;
    std::function<void(UIItemList&, const SingleItemActivatedCallback&)> act;
    std::vector<std::size_t> handedPerFrame; // the count of hand-overs after each of four frames
    int itemNum;
};

TEST_F(ItemListKindTest, BehaveAsItemLists) {
    const KindCase cases[] = {
        {"a count then an increase: three, a fourth a frame later",
         false,
         [](UIItemList& l, const auto& cb) {
             l.SetItemNum(3, cb);
             l.Increase(cb, {});
         },
         {3, 4, 4, 4},
         4},
        {"an increase then a count: the increase is dropped",
         false,
         [](UIItemList& l, const auto& cb) {
             l.Increase(cb, {});
             l.SetItemNum(3, cb);
         },
         {3, 3, 3, 3},
         3},
        {"one item per frame",
         true,
         [](UIItemList& l, const auto& cb) { l.SetItemNum(3, cb); },
         {1, 2, 3, 3},
         3},
        {"a negative count is none",
         false,
         [](UIItemList& l, const auto& cb) { l.SetItemNum(-2, cb); },
         {0, 0, 0, 0},
         0},
        {"decrease and pop front on an empty list",
         false,
         [](UIItemList& l, const auto&) {
             l.Decrease();
             l.PopFront();
         },
         {0, 0, 0, 0},
         0},
        {"a count applied at once",
         false,
         [](UIItemList& l, const auto& cb) { l.DoSetActiveItemNum(2, cb, {}, {}); },
         {2, 2, 2, 2},
         2},
    };
    for (const char* kind : kKinds) {
        for (const KindCase& c : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", kind, c.name));
            handed.clear();
            made = 0;
            UIItemList* list = Build(kind, c.oneItemPerFrame);
            ASSERT_NE(list, nullptr);
            c.act(*list, Recorder());
            std::vector<std::size_t> perFrame;
            for (int frame = 0; frame < 4; ++frame) {
                Frame();
                perFrame.push_back(handed.size());
            }
            EXPECT_EQ(perFrame, c.handedPerFrame);
            EXPECT_EQ(list->itemNum(), c.itemNum);
        }
    }
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "UIItemList:Increase"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "UIItemList:DoIncrease :_activeItemNum = 3"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "UIItemList:UIItemList:PopFront "));
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "UIItemList: item count -2 taken as 0"));
}

TEST_F(ItemListKindTest, DisablingDropsPendingAndDestroyingDestroysTheCopies) {
    for (const char* kind : kKinds) {
        SCOPED_TRACE(kind);
        UIItemList* list = Build(kind, false);
        ASSERT_NE(list, nullptr);
        list->SetItemNum(2);
        Frame();
        list->SetItemNum(4);
        list->SetEnabled(false);
        Frame();
        list->SetEnabled(true);
        engine->Steps(2, 0.1f);
        EXPECT_EQ(list->itemNum(), 2) << "the pending count was dropped";
        engine::Ref<engine::GameObject> copy = list->GetItemByIndex(0)->gameObject();
        engine::Object::Destroy(list);
        Frame();
        EXPECT_FALSE(copy) << "the copies go with the list";
    }
}

} // namespace
} // namespace uiwidgets
