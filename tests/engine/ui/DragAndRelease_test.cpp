// The press, release and drag sequence of the event system: what a release reports and in which
// order, the drag threshold, a drag on another object than the press target, click counts and
// buttons, touches.
#include "EventHelpers.h"

#include <algorithm>
#include <iterator>

namespace {

using namespace engine;
using uitest::AnyHandler;
using uitest::ClickHandler;
using uitest::DispatchTrace;

struct DragAndReleaseTest : uitest::EventTest {
    using Lines = std::vector<std::string>;
};

TEST_F(DragAndReleaseTest, ReleasesReportUpClickDropAndEndDragInThatOrder) {
    struct Step {
        Vector2 move;
        bool press = false;
        bool release = false;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        Lines expected;
    };
    const Case cases[] = {
        {"tap",
         {{{50, 50}, true, false}, {{50, 50}, false, true}},
         {"down source", "potential source", "up source", "click source"}},
        {"tap released elsewhere",
         {{{50, 50}, true, false}, {{55, 50}, false, false}, {{250, 50}, false, true}},
         {"down source", "potential source", "up source"}},
        {"press and release in one frame",
         {{{50, 50}, true, true}},
         {"down source", "potential source", "up source", "click source"}},
        {"drag released over a drop target",
         {{{50, 50}, true, false},
          {{80, 50}, false, false},
          {{250, 50}, false, false},
          {{250, 50}, false, true}},
         {"down source", "potential source", "begin source", "drag source", "drag source", "up source",
          "drop target", "end source"}},
        {"drag released over nothing",
         {{{50, 50}, true, false}, {{80, 50}, false, false}, {{500, 500}, false, true}},
         {"down source", "potential source", "begin source", "drag source", "up source", "end source"}},
        {"drag released back over its source",
         {{{50, 50}, true, false}, {{80, 50}, false, false}, {{50, 50}, false, true}},
         {"down source", "potential source", "begin source", "drag source", "up source", "drop source",
          "end source"}},
    };
    for (const Case& c : cases) {
        auto* source = Area("source", Rect(0, 0, 100, 100));
        source->AddComponent<AnyHandler>();
        auto* target = Area("target", Rect(200, 0, 100, 100));
        target->AddComponent<AnyHandler>();
        Input::MoveMouse({600, 600});
        Frame();
        DispatchTrace trace;
        for (const Step& s : c.steps) {
            Input::MoveMouse(s.move);
            if (s.press) {
                Input::PressMouseButton(0);
            }
            if (s.release) {
                Input::ReleaseMouseButton(0);
            }
            Frame();
        }
        EXPECT_EQ(trace.Pointer(), c.expected) << c.name;
        Object::DestroyImmediate(source);
        Object::DestroyImmediate(target);
        raycaster->areas.clear();
    }
}

TEST_F(DragAndReleaseTest, TheDragThresholdIsMetAtItsDistance) {
    struct Case {
        int threshold;
        Vector2 offset;
        bool drags;
    };
    const Case cases[] = {{10, {9, 0}, false},  {10, {10, 0}, true},  {10, {6, 7}, false}, {10, {6, 8}, true},
                          {10, {0, -10}, true}, {20, {19, 0}, false}, {20, {20, 0}, true}, {0, {1, 0}, true}};
    for (const Case& c : cases) {
        es->pixelDragThreshold = c.threshold;
        auto* source = Area("source", Rect(0, 0, 400, 400));
        source->AddComponent<AnyHandler>();
        Input::MoveMouse({100, 100});
        Input::PressMouseButton(0);
        Frame();
        DispatchTrace trace;
        Input::MoveMouse(Vector2{100, 100} + c.offset);
        Frame();
        EXPECT_EQ(trace.Pointer() == Lines({"begin source", "drag source"}), c.drags)
            << "threshold " << c.threshold << ", offset " << c.offset.x << " " << c.offset.y;
        EXPECT_EQ(es->GetPointerData(-1)->dragging, c.drags);
        Release();
        Object::DestroyImmediate(source);
        raycaster->areas.clear();
    }
}

TEST_F(DragAndReleaseTest, APotentialDragHandlerCanSwitchTheThresholdOff) {
    auto* slider = Area("slider", Rect(0, 0, 400, 400));
    slider->AddComponent<AnyHandler>()->on = [](EventKind kind, BaseEventData& e) {
        if (kind == EventKind::InitializePotentialDrag) {
            static_cast<PointerEventData&>(e).useDragThreshold = false;
        }
    };
    Input::MoveMouse({100, 100});
    Press();
    DispatchTrace trace;
    MoveTo({101, 100});
    EXPECT_EQ(trace.Pointer(), (Lines{"begin slider", "drag slider"}));
    trace.Clear();
    Release();
    EXPECT_EQ(trace.Pointer(), (Lines{"up slider", "drop slider", "end slider"})) << "no click after a drag";
}

TEST_F(DragAndReleaseTest, ADragOfAnotherObjectSendsPointerUpToThePressTargetAtOnce) {
    auto* list = Area("list", Rect(0, 0, 400, 400));
    list->AddComponent<AnyHandler>();
    auto* button = Area("button", Rect(0, 0, 100, 100), list, 1);
    std::vector<std::string> atUp;
    button->AddComponent<ClickHandler>()->on = [&](EventKind kind, PointerEventData& e) {
        if (kind == EventKind::PointerUp) {
            atUp.push_back(fmt::format("eligible={} dragging={}", e.eligibleForClick, e.dragging));
        }
    };
    DispatchTrace trace;
    Input::MoveMouse({50, 50});
    Press();
    EXPECT_EQ(trace.Pointer(), (Lines{"down button", "potential list"}));
    auto e = es->GetPointerData(-1);
    EXPECT_EQ(e->pointerPress(), button);
    EXPECT_EQ(e->pointerDrag.get(), list);
    EXPECT_EQ(e->rawPointerPress.get(), button);
    trace.Clear();

    MoveTo({50, 80});
    EXPECT_EQ(trace.Pointer(), (Lines{"begin list", "up button", "drag list"}));
    EXPECT_EQ(atUp, (std::vector<std::string>{"eligible=false dragging=true"}));
    EXPECT_EQ(e->pointerPress(), nullptr);
    EXPECT_EQ(e->lastPress.get(), button);
    trace.Clear();

    Release();
    EXPECT_EQ(trace.Pointer(), (Lines{"drop list", "end list"})) << "no second up, no click";
}

TEST_F(DragAndReleaseTest, ClickCountsUpForPressesOfOneHandlerWithinTheDoubleClickTime) {
    auto* button = Area("button", Rect(0, 0, 100, 100));
    std::vector<int> counts;
    button->AddComponent<ClickHandler>()->on = [&](EventKind kind, PointerEventData& e) {
        if (kind == EventKind::PointerClick) {
            counts.push_back(e.clickCount);
        }
    };
    Click({50, 50}); // a frame is 0.1 s
    Click({50, 50}); // pressed 0.2 s after the first press
    Frames(5);
    Click({50, 50});
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(DragAndReleaseTest, MouseButtonsHaveTheirOwnRecordsAndShareTheRaycast) {
    auto* button = Area("button", Rect(0, 0, 100, 100));
    std::vector<std::string> clicks;
    button->AddComponent<ClickHandler>()->on = [&](EventKind kind, PointerEventData& e) {
        if (kind == EventKind::PointerClick) {
            clicks.push_back(fmt::format("{} {}", e.pointerId, static_cast<int>(e.button)));
        }
    };
    Click({50, 50}, 1);
    Click({50, 50}, 2);
    Click({50, 50}, 0);
    EXPECT_EQ(clicks, (std::vector<std::string>{"-2 1", "-3 2", "-1 0"}));
    for (int id : {-1, -2, -3}) {
        auto e = es->GetPointerData(id);
        ASSERT_TRUE(e) << id;
        EXPECT_EQ(e->pointerCurrentRaycast.gameObject.get(), button) << id;
        EXPECT_EQ(e->pointerEnter.get(), button) << id;
    }
    EXPECT_FALSE(es->GetPointerData(0));
}

TEST_F(DragAndReleaseTest, TouchesArePointersOfTheirFingerIds) {
    auto* a = Area("a", Rect(0, 0, 100, 100));
    a->AddComponent<AnyHandler>();
    auto* b = Area("b", Rect(200, 0, 100, 100));
    b->AddComponent<AnyHandler>();
    DispatchTrace trace;
    Input::BeginTouch(3, {50, 50});
    Input::BeginTouch(7, {250, 50});
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"enter a", "down a", "potential a", "enter b", "down b", "potential b"}));
    EXPECT_TRUE(es->GetPointerData(3));
    EXPECT_TRUE(es->GetPointerData(7));
    EXPECT_FALSE(es->GetPointerData(-1)) << "no mouse while touching";
    trace.Clear();

    Input::EndTouch(3);
    Input::MoveTouch(7, {250, 80});
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"up a", "click a", "exit a", "begin b", "drag b"}));
    EXPECT_FALSE(es->GetPointerData(3)) << "a released touch's record goes";
    trace.Clear();

    Input::CancelTouch(7);
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"up b", "drop b", "end b", "exit b"}));
}

TEST_F(DragAndReleaseTest, ATouchBegunAndEndedBetweenTwoFramesIsAPressAndARelease) {
    auto* a = Area("a", Rect(0, 0, 100, 100));
    a->AddComponent<AnyHandler>();
    DispatchTrace trace;
    Input::BeginTouch(1, {50, 50});
    Input::EndTouch(1);
    Frame();
    EXPECT_EQ(trace.lines, (Lines{"enter a", "down a", "potential a", "up a", "click a", "exit a"}));
}

TEST_F(DragAndReleaseTest, MouseButtonsInFramesWithATouchReachTheMouse) {
    // One frame's input: a touch on the pad, the mouse at (50, 50) over the button.
    struct Step {
        enum class Touch { None, Begin, Move, End } touch = Touch::None;
        bool press = false;
        bool release = false;
    };
    using T = Step::Touch;
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a click in a frame of a held touch", {{T::Begin}, {T::Move, true, true}, {T::End}}},
        {"a click in the frame a touch ends", {{T::Begin}, {T::Move}, {T::End, true, true}}},
        {"a click in the frame a touch begins", {{T::Begin, true, true}, {T::End}}},
        {"pressed before the touch, released while touching",
         {{T::None, true}, {T::Begin}, {T::Move, false, true}, {T::End}}},
        {"pressed while touching, released after it", {{T::Begin, true}, {T::End}, {T::None, false, true}}},
    };
    const Lines click{"down button", "up button", "click button"};
    for (const Case& c : cases) {
        auto* button = Area("button", Rect(0, 0, 100, 100));
        button->AddComponent<ClickHandler>();
        auto* pad = Area("pad", Rect(200, 0, 100, 100));
        pad->AddComponent<AnyHandler>();
        Input::MoveMouse({50, 50});
        Frame();
        DispatchTrace trace;
        float y = 20;
        for (const Step& s : c.steps) {
            if (s.touch == T::Begin) {
                Input::BeginTouch(0, {250, y});
            } else if (s.touch == T::Move) {
                Input::MoveTouch(0, {250, y += 30});
            } else if (s.touch == T::End) {
                Input::EndTouch(0);
            }
            if (s.press) {
                Input::PressMouseButton(0);
            }
            if (s.release) {
                Input::ReleaseMouseButton(0);
            }
            Frame();
        }
        Lines mouse;
        std::copy_if(trace.lines.begin(), trace.lines.end(), std::back_inserter(mouse),
                     [](const std::string& line) { return line.ends_with(" button"); });
        EXPECT_EQ(mouse, click) << c.name;
        EXPECT_FALSE(es->GetPointerData(0)) << c.name << ": the touch's record is gone";
        Object::DestroyImmediate(button);
        Object::DestroyImmediate(pad);
        raycaster->areas.clear();
    }
}

TEST_F(DragAndReleaseTest, AClickBetweenTwoFramesStaysWhereItWasMade) {
    // A slow frame: the mouse comes to the link, clicks it and moves on to the button before the
    // next frame; then it comes back and clicks the link again with its press before the move.
    auto* link = Area("link", Rect(0, 0, 100, 100));
    link->AddComponent<ClickHandler>();
    auto* button = Area("button", Rect(200, 0, 100, 100));
    button->AddComponent<ClickHandler>();
    Input::MoveMouse({250, 50});
    Frame();
    DispatchTrace trace;
    Input::MoveMouse({50, 50});
    Input::PressMouseButton(0);
    Input::ReleaseMouseButton(0);
    Input::MoveMouse({250, 50});
    Frames(2);
    EXPECT_EQ(es->GetPointerData(-1)->pointerEnter.get(), button);
    Input::MoveMouse({50, 50});
    Input::PressMouseButton(0);
    Input::MoveMouse({250, 50});
    Input::ReleaseMouseButton(0);
    Frames(2);
    EXPECT_EQ(trace.Pointer(), (Lines{"down link", "up link", "click link", "down link", "up link"}))
        << "the second press is released over the button: no click";
}

TEST_F(DragAndReleaseTest, TheWheelScrollsTheFirstScrollHandlerAbove) {
    auto* list = Area("list", Rect(0, 0, 400, 400));
    std::vector<Vector2> deltas;
    list->AddComponent<AnyHandler>()->on = [&](EventKind kind, BaseEventData& e) {
        if (kind == EventKind::Scroll) {
            deltas.push_back(static_cast<PointerEventData&>(e).scrollDelta);
        }
    };
    Area("item", Rect(0, 0, 100, 100), list, 1);
    Input::MoveMouse({50, 50});
    Input::Scroll({0, -2});
    Frame();
    ASSERT_EQ(deltas.size(), 1u);
    EXPECT_EQ(deltas[0], (Vector2{0, -2}));
    Frame();
    EXPECT_EQ(deltas.size(), 1u);
    EXPECT_EQ(es->GetPointerData(-1)->scrollDelta, Vector2{}) << "back to 0 the next frame";
}

TEST_F(DragAndReleaseTest, ADestroyedDragSourceEndsNothing) {
    auto* source = Area("source", Rect(0, 0, 100, 100));
    source->AddComponent<AnyHandler>();
    Input::MoveMouse({50, 50});
    Press();
    MoveTo({80, 50});
    Object::DestroyImmediate(source);
    DispatchTrace trace;
    Release();
    EXPECT_TRUE(trace.lines.empty());
    EXPECT_FALSE(es->GetPointerData(-1)->dragging);
}

} // namespace
