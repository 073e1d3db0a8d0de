// UIItemList and UIItemListEx on a stepped engine: one command per frame, a new count dropping the
// pending ones, the one-item-per-frame fill, the reuse and order of copies, and UIItemListEx's ring
// and synchronous mode; the guards (negative counts, hidden copies deleted, script errors).
#include "UiFixture.h"
#include "engine/core/Log.h"
#include "ui/lists/UIItemList.h"
#include "ui/lists/UIItemListEx.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace uiwidgets {
namespace {

using namespace Zor;

struct ItemListTest : UiTest {
    engine::GameObject* itemTemplate = nullptr;
    std::vector<std::string> handed; // "<index>:<copy name>"
    int made = 0;

    void SetUp() override {
        UiTest::SetUp();
        itemTemplate = MakeObject("Item");
    }
    template <typename L> L* MakeList() {
        auto* list = MakeObject("List")->AddComponent<L>();
        list->SetTemplate(itemTemplate);
        engine->Step(0.0f);
        return list;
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
    // The names of the list's copies in its order, shown ones first, hidden ones in brackets.
    template <typename L> std::string Copies(const L* list) const {
        std::string out;
        for (int i = 0; i < list->copyCount(); ++i) {
            engine::GameObject* go = list->GetItemByIndex(i)->gameObject();
            const std::string name = go->activeSelf() ? go->name() : "[" + go->name() + "]";
            out += (out.empty() ? "" : " ") + name;
        }
        return out;
    }
    static std::string Children(const engine::Component* list) {
        std::string out;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            out += (out.empty() ? "" : " ") + list->transform()->GetChild(i)->gameObject()->name();
        }
        return out;
    }
};

TEST_F(ItemListTest, OneCommandPerFrameAndANewCountDropsThePending) {
    auto* list = MakeList<UIItemList>();
    list->SetItemNum(3, Recorder());
    list->Increase(Recorder(), {});
    EXPECT_TRUE(handed.empty()) << "queued";
    Frame();
    EXPECT_EQ(handed, (std::vector<std::string>{"0:c0", "1:c1", "2:c2"}));
    Frame();
    EXPECT_EQ(list->itemNum(), 4) << "the increase one frame later";
    EXPECT_EQ(handed.back(), "3:c3");
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "UIItemList:Increase"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "UIItemList:DoIncrease :_activeItemNum = 3"));

    auto* other = MakeList<UIItemList>();
    other->Increase(Recorder(), {});
    other->SetItemNum(3);
    engine->Steps(3, 0.1f);
    EXPECT_EQ(other->itemNum(), 3) << "the increase was dropped";
    EXPECT_EQ(other->copyCount(), 3);
}

TEST_F(ItemListTest, CountsReuseCopiesInOrder) {
    auto* list = MakeList<UIItemList>();
    list->SetItemNum(5);
    Frame();
    EXPECT_EQ(list->copyCount(), 5) << "no callback: five copies made and shown";
    list->SetItemNum(5, Recorder());
    Frame();
    list->SetItemNum(2, Recorder());
    handed.clear();
    Frame();
    EXPECT_EQ(handed, (std::vector<std::string>{"0:c0", "1:c1"}));
    EXPECT_EQ(Copies(list), "c0 c1 [c2] [c3] [c4]");
    EXPECT_EQ(list->GetItemByIndex(3)->gameObject()->name(), "c3") << "hidden copies are reachable";
    EXPECT_EQ(list->GetItemByIndex(5), nullptr);
    EXPECT_EQ(list->GetItemByIndex(-1), nullptr);
}

struct CopyCase {
    const char* name;
    std::function<void(UIItemList&)> act;
    int itemNum;
    const char* copies;
    const char* children;
};

TEST_F(ItemListTest, PopDeleteAndDecrease) {
    const CopyCase cases[] = {
        {"pop front: the popped copy goes last, hidden", [](UIItemList& l) { l.PopFront(); }, 2, "c1 c2 [c0]",
         "c1 c2 c0"},
        {"delete one shown: the later ones move up", [](UIItemList& l) { l.DeleteOne(0); }, 2, "c1 c2 [c0]",
         "c1 c2 c0"},
        {"delete one out of range", [](UIItemList& l) { l.DeleteOne(7); }, 3, "c0 c1 c2", "c0 c1 c2"},
        {"decrease", [](UIItemList& l) { l.Decrease(); }, 2, "c0 c1 [c2]", "c0 c1 c2"},
        {"delete all", [](UIItemList& l) { l.DeleteAll(); }, 0, "", ""},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.name);
        made = 0;
        auto* list = MakeList<UIItemList>();
        list->SetItemNum(3, Recorder());
        Frame();
        c.act(*list);
        Frame();
        EXPECT_EQ(list->itemNum(), c.itemNum);
        EXPECT_EQ(Copies(list), c.copies);
        EXPECT_EQ(Children(list), c.children);
    }
    auto* empty = MakeList<UIItemList>();
    empty->Decrease();
    empty->PopFront();
    engine->Steps(2, 0.1f);
    EXPECT_EQ(empty->itemNum(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "UIItemList:UIItemList:PopFront "));
}

TEST_F(ItemListTest, DeletingAHiddenCopyLeavesTheShownCountAlone) {
    auto* list = MakeList<UIItemList>();
    list->SetItemNum(4, Recorder());
    Frame();
    list->SetItemNum(2, Recorder());
    Frame();
    list->DeleteOne(2);
    Frame();
    EXPECT_EQ(list->itemNum(), 2);
    EXPECT_EQ(Copies(list), "c0 c1 [c3] [c2]");
}

TEST_F(ItemListTest, NegativeCountsAreTakenAsZero) {
    auto* list = MakeList<UIItemList>();
    list->SetItemNum(2);
    Frame();
    list->SetItemNum(-3);
    Frame();
    EXPECT_EQ(list->itemNum(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "UIItemList: item count -3 taken as 0"));
    list->DoSetActiveItemNum(-1, {}, {}, {});
    EXPECT_EQ(list->itemNum(), 0);
}

TEST_F(ItemListTest, OneItemPerFrame) {
    auto* list = MakeList<UIItemList>();
    list->_oneItemPerFrame = true;
    list->SetItemNum(5, Recorder());
    list->Increase(Recorder(), {});
    std::vector<std::size_t> perFrame;
    for (int frame = 0; frame < 8; ++frame) {
        Frame();
        perFrame.push_back(handed.size());
    }
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 6, 6}))
        << "the fill, then a frame later the increase";
    EXPECT_EQ(handed.front(), "0:c0");
    EXPECT_EQ(handed[4], "4:c4");
}

TEST_F(ItemListTest, AScriptErrorInOneCommandDoesNotStallTheNext) {
    auto* list = MakeList<UIItemList>();
    list->SetItemNum(2,
                     SingleItemActivatedCallback::FromFunction(
                         [](const script::LuaValue&, engine::Transform*, int index, const script::LuaValue&) {
                             if (index == 0) {
                                 throw std::runtime_error("fill failed");
                             }
                         }));
    list->Increase(Recorder(), {});
    list->Decrease();
    engine->Steps(3, 0.1f);
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "fill failed"));
    EXPECT_EQ(list->itemNum(), 2) << "2, then the increase, then the decrease";
    EXPECT_EQ(handed, std::vector<std::string>{"2:c0"});
}

TEST_F(ItemListTest, DisablingDropsOrKeepsPendingCommands) {
    auto* list = MakeList<UIItemList>();
    auto* ex = MakeList<UIItemListEx>();
    list->SetItemNum(3);
    ex->SetItemNum(3);
    list->SetEnabled(false);
    ex->SetEnabled(false);
    engine->Steps(5, 0.1f);
    list->SetEnabled(true);
    ex->SetEnabled(true);
    engine->Steps(5, 0.1f);
    EXPECT_EQ(list->itemNum(), 0) << "UIItemList loses them";
    EXPECT_EQ(ex->itemNum(), 3) << "UIItemListEx keeps them";
}

TEST_F(ItemListTest, ExQueuesCountsOneItemPerFrameInARing) {
    auto* ex = MakeList<UIItemListEx>();
    ex->SetItemNum(3, Recorder(), {});
    std::vector<std::size_t> perFrame;
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        perFrame.push_back(handed.size());
    }
    EXPECT_EQ(perFrame, (std::vector<std::size_t>{1, 2, 3}));
    for (int i = 0; i < UIItemListEx::kCommandCapacity; ++i) {
        ex->Decrease();
    }
    EXPECT_EQ(ex->pendingCommandCount(), UIItemListEx::kCommandCapacity - 1) << "at most 999 wait";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);
    ex->SetItemNum(1);
    EXPECT_EQ(ex->pendingCommandCount(), 1) << "a new count drops the rest";
    ex->PopFront();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "UIItemList:UIItemList:PopFront "));
    ex->Reset();
    EXPECT_EQ(ex->copyCount(), 0);
    EXPECT_EQ(ex->pendingCommandCount(), 0);
    ex->SetItemNum(2);
    engine->Steps(3, 0.1f);
    EXPECT_EQ(ex->itemNum(), 2) << "the routine runs again after a reset";
}

TEST_F(ItemListTest, ExSynchronousMode) {
    auto* ex = MakeList<UIItemListEx>();
    ex->_isSyncMode = true;
    ex->SetItemNum(3, Recorder(), {});
    EXPECT_EQ(handed, (std::vector<std::string>{"0:c0", "1:c1", "2:c2"})) << "at once, all items";
    ex->Increase(Recorder(), {});
    EXPECT_EQ(ex->itemNum(), 4);
    ex->RemoveItemAt(0);
    EXPECT_EQ(Copies(ex), "c1 c2 c3 [c0]");
    ex->PopFront();
    ex->Decrease();
    EXPECT_EQ(ex->itemNum(), 1);
    ex->ClearAllItems();
    EXPECT_EQ(ex->copyCount(), 0);
    EXPECT_EQ(ex->pendingCommandCount(), 0);
}

} // namespace
} // namespace uiwidgets
