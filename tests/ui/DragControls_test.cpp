// The drag controls with events handed to them directly: UIDragButton's points in the canvas's
// local coordinates and its target under the pointer (or none); UIDragItem's floating copy (size,
// place, not blocking the pointer, gone before the drop is reported); UIDragListener's deltas.
#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/layout/RectTransformUtility.h"
#include "ui/drag/UIDragButton.h"
#include "ui/drag/UIDragItem.h"
#include "ui/drag/UIDragListener.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace uiwidgets {
namespace {

using namespace Zor;

struct DragTest : UiTest {
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* canvasRect = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        UiTest::SetUp();
        auto* go = MakeObject("Canvas");
        canvas = go->AddComponent<engine::Canvas>();
        canvasRect = go->GetComponent<engine::RectTransform>();
        engine->Step(0.0f);
    }
    // An object under the canvas carrying T.
    template <typename T> T* Under(const std::string& name, engine::Transform* parent = nullptr) {
        auto* go = MakeObject(name);
        go->transform()->SetParent(parent ? parent : canvasRect, false);
        return go->AddComponent<T>();
    }
    engine::PointerEventData At(const engine::Vector2& screen, engine::GameObject* over = nullptr) {
        auto e = Pointer();
        e.position = screen;
        e.pointerCurrentRaycast.gameObject = over;
        return e;
    }
    engine::Vector2 Local(const engine::Vector2& screen) const {
        engine::Vector2 local;
        EXPECT_TRUE(engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, screen,
                                                                                     nullptr, local));
        return local;
    }
    static std::string Name(engine::Behaviour* b) { return b ? b->gameObject()->name() : "none"; }
};

TEST_F(DragTest, DragButtonReportsCanvasPointsAndItsTarget) {
    canvasRect->SetLocalPosition({400, 300, 0});
    auto* button = Under<UIDragButton>("Button");
    auto* other = Under<UIDragButton>("Other");
    auto* child = MakeObject("Child");
    child->transform()->SetParent(other->transform(), false);
    auto point = [this](const char* what) {
        return [this, what](engine::Behaviour* b, const engine::Vector2& p) {
            calls.push_back(fmt::format("{} {} {}", what, Name(b), p));
        };
    };
    button->dragingCallback = UIDragButton::DragingCallback::FromFunction(point("drag"));
    button->pointerDownCallback = UIDragButton::PointerDownCallback::FromFunction(point("down"));
    button->pointerUpCallback = UIDragButton::PointerUpCallback::FromFunction(point("up"));
    button->pointerClickCallback = UIDragButton::PointerClickCallback::FromFunction(point("click"));
    button->dragEndCallback =
        UIDragButton::DragEndCallback::FromFunction([this](engine::Behaviour* b, engine::Behaviour* target) {
            calls.push_back(fmt::format("end {} {}", Name(b), Name(target)));
        });

    struct Step {
        void (UIDragButton::*handler)(engine::PointerEventData&);
        engine::Vector2 screen;
        engine::GameObject* over;
    };
    const Step steps[] = {
        {&UIDragButton::OnPointerDown, {410, 320}, nullptr},
        {&UIDragButton::OnBeginDrag, {420, 320}, nullptr},
        {&UIDragButton::OnDrag, {450, 330}, nullptr},
        {&UIDragButton::OnPointerUp, {500, 340}, nullptr},
        {&UIDragButton::OnPointerClick, {500, 340}, nullptr},
        {&UIDragButton::OnEndDrag, {500, 340}, other->gameObject()},
        {&UIDragButton::OnBeginDrag, {420, 320}, nullptr},
        {&UIDragButton::OnEndDrag, {300, 200}, child},
        {&UIDragButton::OnBeginDrag, {420, 320}, nullptr},
        {&UIDragButton::OnEndDrag, {300, 200}, nullptr},
        {&UIDragButton::OnPointerUp, {410, 320}, nullptr},
        {&UIDragButton::OnPointerClick, {410, 320}, nullptr},
    };
    for (const Step& s : steps) {
        auto e = At(s.screen, s.over);
        (button->*s.handler)(e);
    }
    auto at = [this](const char* what, const engine::Vector2& screen) {
        return fmt::format("{} Button {}", what, Local(screen));
    };
    EXPECT_EQ(Local({410, 320}), engine::Vector2(10, 20)) << "the canvas's own coordinates";
    const std::vector<std::string> expected = {
        at("down", {410, 320}), at("drag", {420, 320}), at("drag", {450, 330}), "end Button Other",
        at("drag", {420, 320}), "end Button none", // a button on a parent is no target
        at("drag", {420, 320}), "end Button none",      at("up", {410, 320}),   at("click", {410, 320}),
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(DragTest, DragItemFloatsACopyThatDoesNotBlockThePointer) {
    auto* item = Under<UIDragItem>("Item");
    auto* slot = Under<UIDragItem>("Slot");
    auto* visual = MakeObject("Visual")->GetComponent<engine::RectTransform>();
    visual->SetParent(item->transform(), false);
    visual->SetSizeDelta({64, 48});
    EXPECT_EQ(item->dragType(), -1);
    EXPECT_EQ(item->dragIndex(), -1);

    engine::GameObject* copyDuringDrag = nullptr;
    item->dragBeginCallback = UIDragItem::DragBeginCallback::FromFunction(
        [&](engine::Behaviour*) -> engine::Transform* { return visual; });
    item->dragingCallback = UIDragItem::DragingCallback::FromFunction([&](engine::Behaviour*) {
        copyDuringDrag = item->dragTransform() ? item->dragTransform()->gameObject() : nullptr;
    });
    bool copyGoneAtDrop = false;
    item->dragEndCallback =
        UIDragItem::DragEndCallback::FromFunction([&](engine::Behaviour* b, engine::Behaviour* t) {
            copyGoneAtDrop = item->dragTransform() == nullptr;
            calls.push_back(fmt::format("drop {} on {}", Name(b), Name(t)));
        });

    auto begin = At({30, 40});
    item->OnBeginDrag(begin);
    engine::RectTransform* copy = item->dragTransform();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), canvasRect);
    EXPECT_EQ(copy->anchorMin(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(copy->anchorMax(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(copy->sizeDelta(), engine::Vector2(64, 48));
    auto* group = copy->gameObject()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_EQ(engine::Vector2(copy->localPosition().x, copy->localPosition().y), Local({30, 40}));

    auto move = At({130, 90});
    item->OnDrag(move);
    EXPECT_EQ(engine::Vector2(copy->localPosition().x, copy->localPosition().y), Local({130, 90}));
    EXPECT_EQ(copyDuringDrag, copy->gameObject());

    auto end = At({130, 90}, slot->gameObject());
    engine::Ref<engine::GameObject> copyRef = copy->gameObject();
    item->OnEndDrag(end);
    EXPECT_TRUE(copyGoneAtDrop);
    EXPECT_FALSE(copyRef) << "destroyed";
    EXPECT_EQ(calls, std::vector<std::string>{"drop Item on Slot"});
}

TEST_F(DragTest, DragItemDeclinedOrCutShort) {
    auto* item = Under<UIDragItem>("Item");
    auto* visual = MakeObject("Visual")->GetComponent<engine::RectTransform>();
    int drops = 0;
    item->dragEndCallback =
        UIDragItem::DragEndCallback::FromFunction([&](engine::Behaviour*, engine::Behaviour*) { ++drops; });
    auto e = At({10, 10});
    item->OnBeginDrag(e); // no begin callback
    EXPECT_FALSE(item->draging());
    item->dragBeginCallback = UIDragItem::DragBeginCallback::FromFunction(
        [](engine::Behaviour*) -> engine::Transform* { return nullptr; });
    item->OnBeginDrag(e);
    item->OnDrag(e);
    item->OnEndDrag(e);
    EXPECT_FALSE(item->draging());
    EXPECT_EQ(drops, 0) << "declined";

    item->dragBeginCallback = UIDragItem::DragBeginCallback::FromFunction(
        [&](engine::Behaviour*) -> engine::Transform* { return visual; });
    item->OnBeginDrag(e);
    engine::Ref<engine::GameObject> copy = item->dragTransform()->gameObject();
    item->gameObject()->SetActive(false);
    item->gameObject()->SetActive(true);
    EXPECT_FALSE(copy) << "re-enabling removes the copy";
    item->OnEndDrag(e);
    EXPECT_EQ(drops, 0) << "and ends the drag without a drop";

    item->OnBeginDrag(e);
    copy = item->dragTransform()->gameObject();
    engine::Object::DestroyImmediate(item->gameObject());
    EXPECT_FALSE(copy) << "destroyed with the item";
}

TEST_F(DragTest, DragListenerRelaysDeltas) {
    auto* listener = Under<UIDragListener>("Listener");
    listener->beginDragCallback = [&] {
        calls.push_back("begin");
    };
    listener->dragCallback = [&](float x, float y) {
        calls.push_back(fmt::format("drag {} {}", x, y));
    };
    listener->endDragCallback = [&] {
        calls.push_back("end");
    };
    auto e = At({0, 0});
    listener->OnBeginDrag(e);
    e.delta = {3, -4};
    listener->OnDrag(e);
    listener->OnEndDrag(e);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "drag 3 -4", "end"}));
    auto* silent = Under<UIDragListener>("Silent");
    silent->OnBeginDrag(e);
    silent->OnDrag(e);
    silent->OnEndDrag(e);
}

} // namespace
} // namespace uiwidgets
