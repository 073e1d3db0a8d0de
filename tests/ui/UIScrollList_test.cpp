// UIScrollList on a stepped engine: the visible window and the items handed over for a table of
// counts, lines, scroll values and both axes; placement; reuse of free copies; the guards against
// bad settings; inertia, line snapping, wheel and scrollbar over simulated frames.
#include "ScrollListFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/controls/Scrollbar.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace uiwidgets {
namespace {

using Zor::UIScrollList;
using ScrollType = UIScrollList::ScrollType;
using MovementType = UIScrollList::MovementType;

struct WindowCase {
    const char* name;
    ScrollType type;
    engine::Vector2 size;
    int count;
    int perLine;
    engine::Vector2 topLeft;
    float value;
    float contentSize;
    int start;
    int end;
};

TEST_F(ScrollListTest, VisibleWindowAndHandedItems) {
    const WindowCase cases[] = {
        {"10 items, 350 high, at the start",
         ScrollType::Vertical,
         {200, 350},
         10,
         1,
         {0, 0},
         0.0f,
         1009,
         0,
         3},
        {"10 items, half way", ScrollType::Vertical, {200, 350}, 10, 1, {0, 0}, 0.5f, 1009, 3, 6},
        {"10 items, at the end", ScrollType::Vertical, {200, 350}, 10, 1, {0, 0}, 1.0f, 1009, 6, 9},
        {"grid of 3 per line, 7 items", ScrollType::Vertical, {400, 150}, 7, 3, {0, 0}, 0.0f, 302, 0, 5},
        {"grid at the end: the last line holds one",
         ScrollType::Vertical,
         {400, 150},
         7,
         3,
         {0, 0},
         1.0f,
         302,
         3,
         6},
        {"horizontal at the start", ScrollType::Horizontal, {250, 100}, 5, 1, {0, 0}, 0.0f, 504, 0, 2},
        {"horizontal at the end", ScrollType::Horizontal, {250, 100}, 5, 1, {0, 0}, 1.0f, 504, 2, 4},
        {"a top inset", ScrollType::Vertical, {200, 350}, 10, 1, {0, 50}, 0.0f, 1059, 0, 2},
        {"content shorter than the list", ScrollType::Vertical, {200, 350}, 3, 1, {0, 0}, 0.7f, 302, 0, 2},
        {"no items", ScrollType::Vertical, {200, 350}, 0, 1, {0, 0}, 0.0f, -1, 0, -1},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakeList(c.size);
        list->SetScrollType(c.type);
        list->SetItemNumPerLine(c.perLine);
        list->SetPadingTopLeft(c.topLeft);
        list->SetItemNum(c.count, Recorder(), {});
        list->SetScrollValue(c.value);
        handed.clear();
        engine->Step(0.0f);
        EXPECT_FLOAT_EQ(list->_contentSize, c.contentSize);
        EXPECT_EQ(list->_visibleStartIndex, c.start);
        EXPECT_EQ(list->_visibleEndIndex, c.end);
        std::vector<int> expected;
        for (int i = c.start; i <= c.end; ++i) {
            expected.push_back(i);
        }
        EXPECT_EQ(handed, expected);
        EXPECT_EQ(ShownIndices(), expected);
        EXPECT_FALSE(list->_dirty);
    }
}

TEST_F(ScrollListTest, TheWorkedCase) {
    MakeList({200, 350});
    list->SetItemNum(10, Recorder(), {});
    engine->Step(0.0f);
    EXPECT_FLOAT_EQ(list->scrollSize(), 659.0f);
    auto* first = engine::Cast<engine::RectTransform>(list->GetItemByIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->offsetMax(), engine::Vector2(100, 350)) << "the first item's top at the list's top edge";
    EXPECT_EQ(first->offsetMin(), engine::Vector2(0, 250));
    auto* second = engine::Cast<engine::RectTransform>(list->GetItemByIndex(1));
    EXPECT_EQ(second->offsetMax(), engine::Vector2(100, 249));
    list->SetScrollValue(100.0f / 659.0f);
    engine->Step(0.0f);
    EXPECT_NEAR(second->offsetMax().y, 349.0f, 1e-3f) << "the content moved up by 100 pixels";
}

TEST_F(ScrollListTest, GridAndHorizontalPlacement) {
    MakeList({400, 150});
    list->SetItemNumPerLine(3);
    list->SetSpacing({10, 20});
    list->SetPadingTopLeft({5, 7});
    list->SetItemNum(7);
    engine->Step(0.0f);
    auto* slot2 = engine::Cast<engine::RectTransform>(list->GetItemByIndex(4));
    ASSERT_NE(slot2, nullptr);
    EXPECT_EQ(slot2->offsetMin(), engine::Vector2(5 + 110, 150 - 7 - 120 - 100));
    list->SetScrollType(ScrollType::Horizontal);
    engine->Step(0.0f);
    auto* line1 = engine::Cast<engine::RectTransform>(list->GetItemByIndex(4));
    ASSERT_NE(line1, nullptr);
    EXPECT_EQ(line1->offsetMin(), engine::Vector2(5 + 110, 150 - 7 - 120 - 100));
    auto* line0 = engine::Cast<engine::RectTransform>(list->GetItemByIndex(1));
    EXPECT_EQ(line0->offsetMax(), engine::Vector2(5 + 100, 150 - 7 - 120));
}

TEST_F(ScrollListTest, FreeCopiesAreReusedAndScrolledOutItemsAreNotShown) {
    MakeList({200, 350});
    list->SetItemNum(100, Recorder(), {});
    engine->Step(0.0f);
    EXPECT_EQ(Copies(), 4);
    // A window of five items further down: the four freed copies come back, one more is made.
    const float down = 4910.0f / list->scrollSize();
    list->SetScrollValue(down);
    engine->Step(0.0f);
    EXPECT_EQ(list->visibleItems().size(), 5u);
    EXPECT_EQ(Copies(), 5);
    for (int round = 0; round < 5; ++round) {
        list->SetScrollValue(0.0f);
        engine->Step(0.0f);
        list->SetScrollValue(down);
        engine->Step(0.0f);
    }
    EXPECT_EQ(Copies(), 5) << "no growth while scrolling back and forth";
    list->SetScrollValue(0.0f);
    engine->Step(0.0f);
    EXPECT_EQ(list->cachedItemCount(), 1);
    list->SetScrollValue(0.5f);
    handed.clear();
    engine->Step(0.0f);
    EXPECT_EQ(list->GetItemByIndex(0), nullptr);
    EXPECT_NE(list->GetItemByIndex(list->_visibleStartIndex), nullptr);
    EXPECT_EQ(static_cast<int>(handed.size()), list->_visibleEndIndex - list->_visibleStartIndex + 1);
    // A small step hands over only the items that came into view.
    handed.clear();
    const int oldEnd = list->_visibleEndIndex;
    list->SetScrollValue(list->scrollValue() + 101.0f / list->scrollSize());
    engine->Step(0.0f);
    EXPECT_EQ(handed, std::vector<int>{oldEnd + 1});
    // Free copies are hidden by scale and stay active.
    int hidden = 0;
    for (int i = 0; i < list->transform()->childCount(); ++i) {
        engine::Transform* child = list->transform()->GetChild(i);
        if (child != itemTemplate && child->localScale() == engine::Vector3(0, 0, 0)) {
            EXPECT_TRUE(child->gameObject()->activeSelf());
            ++hidden;
        }
    }
    EXPECT_EQ(hidden, list->cachedItemCount());
    EXPECT_FALSE(itemTemplate->gameObject()->activeSelf()) << "the template stays off";
}

TEST_F(ScrollListTest, ANewCountHandsEveryVisibleItemOverAgainInOneLateRefresh) {
    MakeList({200, 350});
    list->SetItemNum(10, Recorder(), {});
    engine->Step(0.0f);
    handed.clear();
    list->SetItemNum(10, Recorder(), {});
    list->SetSpacing({1, 1});
    list->SetCeil({100, 100});
    EXPECT_TRUE(handed.empty()) << "nothing before the late update";
    engine->Step(0.0f);
    EXPECT_EQ(handed, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(ScrollListTest, BadSettingsAreGuarded) {
    MakeList({200, 350});
    list->SetItemNumPerLine(0);
    EXPECT_EQ(list->itemNumPerLine(), 1) << "clamped";
    list->SetItemNum(10, Recorder(), {});
    engine->Step(0.0f);
    EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FLOAT_EQ(list->ItemIndexToAlineScrollValue(5), 5 * 101.0f / 659.0f);

    list->SetItemNum(-4);
    EXPECT_EQ(list->itemNum(), 0);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "item count -4 taken as 0"));

    list->SetItemNum(10);
    list->SetCeil({100, 0});
    list->SetSpacing({1, 0});
    engine->Step(0.0f);
    EXPECT_TRUE(list->visibleItems().empty());
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "nothing laid out"));
    EXPECT_EQ(list->ScrollValueToAlineLineIndex(0.5f), 0);
    EXPECT_TRUE(std::isfinite(list->ItemIndexToAlineScrollValue(3)));

    const float value = list->scrollValue();
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        list->SetScrollValue(bad);
        list->SetAlineScrollValue(bad);
        EXPECT_EQ(list->scrollValue(), value);
    }
}

TEST_F(ScrollListTest, AScriptErrorInTheItemCallbackIsLoggedAndTheRefreshGoesOn) {
    MakeList({200, 350});
    list->SetItemNum(
        10,
        UIScrollList::SingleItemActivatedCallback::FromFunction(
            [this](const script::LuaValue&, engine::Transform*, int index, const script::LuaValue&) {
                handed.push_back(index);
                if (index == 1) {
                    throw std::runtime_error("item 1 failed");
                }
            }),
        {});
    engine->Step(0.0f);
    EXPECT_EQ(handed, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(log.Contains(engine::LogType::Exception, "item 1 failed"));
    EXPECT_FALSE(list->_dirty);
}

struct ListDrag : ScrollListTest {
    engine::PointerEventData At(const engine::Vector2& position, const engine::Vector2& delta = {}) {
        auto e = Pointer();
        e.position = position;
        e.delta = delta;
        return e;
    }
};

TEST_F(ListDrag, InertiaFollowsTheDragAndDecays) {
    MakeList({200, 350});
    list->SetItemNum(100);
    engine->Step(0.1f);
    auto begin = At({50, 100});
    list->OnInitializePotentialDrag(begin);
    list->OnBeginDrag(begin);
    engine->Step(0.1f);
    auto move = At({50, 150}, {0, 50});
    list->OnDrag(move);
    EXPECT_NEAR(list->scrollValue(), 50.0f / list->scrollSize(), 1e-6f) << "the content follows the finger";
    engine->Step(0.1f);
    auto end = At({50, 150});
    list->OnEndDrag(end);
    EXPECT_NEAR(list->_moveSpeed, 50.0f / 0.2f, 1e-2f) << "pixels per second since the begin";
    float value = list->scrollValue();
    float speed = list->_moveSpeed;
    for (int frame = 0; frame < 3; ++frame) {
        engine->Step(0.05f);
        EXPECT_NEAR(list->scrollValue(), value + speed * 0.05f / list->scrollSize(), 1e-5f);
        speed = speed + (0.0f - speed) * 0.5f;
        EXPECT_NEAR(list->_moveSpeed, speed, 1e-3f);
        value = list->scrollValue();
    }
}

TEST_F(ListDrag, ADragOfNoDurationLeavesNoInertia) {
    MakeList({200, 350});
    list->SetItemNum(100);
    engine->Step(0.1f);
    for (engine::Vector2 endAt : {engine::Vector2{50, 180}, engine::Vector2{50, 100}}) {
        auto begin = At({50, 100});
        list->OnBeginDrag(begin);
        auto end = At(endAt);
        list->OnEndDrag(end); // the same frame: no time has passed
        EXPECT_EQ(list->_moveSpeed, 0.0f);
        engine->Steps(3, 0.1f);
        EXPECT_TRUE(std::isfinite(list->scrollValue()));
        EXPECT_EQ(list->scrollValue(), 0.0f);
    }
}

TEST_F(ListDrag, SlowSpeedsStopAtOnce) {
    MakeList({200, 350});
    list->SetItemNum(100);
    engine->Step(0.1f);
    list->_moveSpeed = 0.5f;
    engine->Step(0.1f);
    EXPECT_EQ(list->_moveSpeed, 0.5f) << "below 1: nothing happens";
    EXPECT_EQ(list->scrollValue(), 0.0f);
    list->_moveSpeed = 5.0f; // half a pixel in a frame of 0.1 s
    engine->Step(0.1f);
    EXPECT_EQ(list->_moveSpeed, 0.0f);
    EXPECT_EQ(list->scrollValue(), 0.0f);
}

TEST_F(ListDrag, LineSnappingStopsAtTheEndAndIgnoresTheWheel) {
    MakeList({200, 100});
    list->SetMovementType(MovementType::AutoAline);
    list->SetCeil({99, 99});
    list->SetPadingBottomRight({0, 51});
    list->SetItemNum(3);
    engine->Step(0.1f);
    ASSERT_FLOAT_EQ(list->scrollSize(), 250.0f);
    auto begin = At({50, 0});
    list->OnBeginDrag(begin);
    auto move = At({50, 225}, {0, 225});
    list->OnDrag(move);
    EXPECT_EQ(list->alineScrollValue(), 0.0f) << "no target while dragging";
    engine->Step(0.1f);
    auto end = At({50, 225});
    list->OnEndDrag(end);
    EXPECT_FLOAT_EQ(list->alineScrollValue(), 1.0f) << "forward from 0.9: the next line is past the end";
    engine->Steps(100, 0.05f);
    EXPECT_EQ(list->scrollValue(), 1.0f) << "set exactly once close";
    auto wheel = Pointer();
    wheel.scrollDelta = {0, 3};
    list->OnScroll(wheel);
    EXPECT_EQ(list->scrollValue(), 1.0f);
    list->SetScrollValue(0.3f);
    EXPECT_FLOAT_EQ(list->alineScrollValue(), 0.4f) << "the nearest line";
    EXPECT_EQ(list->ScrollValueToAlineLineIndex(0.3f), 1);
    EXPECT_FLOAT_EQ(list->LineIndexToAlineScrollValue(2), 0.8f);
}

TEST_F(ListDrag, WheelAndScrollbar) {
    MakeList({200, 350});
    list->SetItemNum(10);
    engine->Step(0.1f);
    auto wheel = Pointer();
    wheel.scrollDelta = {5, -2};
    list->OnScroll(wheel);
    EXPECT_NEAR(list->scrollValue(), 20.0f / 659.0f, 1e-6f) << "10 pixels per unit, the y of the wheel";

    auto* bar = MakeObject("Bar")->AddComponent<engine::Scrollbar>();
    std::vector<float> changes;
    list->scrollValueChangedCallback =
        UIScrollList::ScrollValueChangedCallback::FromFunction([&](float v) { changes.push_back(v); });
    list->SetScrollbar(bar);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_NEAR(bar->size(), 350.0f / 1009.0f, 1e-6f);
    EXPECT_NEAR(bar->value(), list->scrollValue(), 1e-6f);
    bar->SetValue(0.75f);
    EXPECT_FLOAT_EQ(list->scrollValue(), 0.75f);
    ASSERT_FALSE(changes.empty());
    EXPECT_FLOAT_EQ(changes.back(), 0.75f);
    const std::size_t before = changes.size();
    bar->SetValue(0.75f + 0.000005f);
    EXPECT_EQ(changes.size(), before) << "an echo within 0.00001 changes nothing";
    list->SetItemNum(2);
    EXPECT_FALSE(bar->gameObject()->activeSelf()) << "content within the list: no scrollbar";
    list->SetEnabled(false);
    list->SetItemNum(20);
    bar->SetValue(0.5f);
    EXPECT_EQ(list->scrollValue(), 0.0f) << "a disabled list does not listen";
}

} // namespace
} // namespace uiwidgets
