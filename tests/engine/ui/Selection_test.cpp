// Selection and the key events sent to the selected object: a press selects, a press elsewhere
// deselects, Return submits, arrows move, Escape cancels; the first selection; update-selected.
#include "EventHelpers.h"

#include "engine/core/KeyCode.h"
#include "engine/core/Log.h"

namespace {

using namespace engine;
using uitest::AnyHandler;
using uitest::DispatchTrace;

// Selects itself when pressed, as selectable controls do.
AnyHandler* MakeSelectable(GameObject* go) {
    auto* h = go->AddComponent<AnyHandler>();
    h->on = [go](EventKind kind, BaseEventData& e) {
        if (kind == EventKind::PointerDown) {
            e.SetSelectedObject(go);
        }
    };
    return h;
}

struct SelectionTest : uitest::EventTest {
    using Lines = std::vector<std::string>;
    // The trace without pointer lines.
    static Lines Selection(const DispatchTrace& trace) {
        Lines out;
        for (const std::string& l : trace.lines) {
            if (l.starts_with("select") || l.starts_with("deselect") || l.starts_with("submit") ||
                l.starts_with("cancel") || l.starts_with("move")) {
                out.push_back(l);
            }
        }
        return out;
    }
};

TEST_F(SelectionTest, APressSelectsAndAPressOnEmptySpaceDeselects) {
    auto* a = Area("a", Rect(0, 0, 100, 100));
    MakeSelectable(a);
    auto* b = Area("b", Rect(200, 0, 100, 100));
    MakeSelectable(b);
    auto* plain = Area("plain", Rect(400, 0, 100, 100));
    DispatchTrace trace;

    Click({50, 50});
    EXPECT_EQ(es->currentSelectedGameObject(), a);
    Click({250, 50});
    EXPECT_EQ(es->currentSelectedGameObject(), b);
    Click({450, 50});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "an object without a select handler";
    Click({50, 50});
    Click({900, 600});
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr) << "nothing under the pointer";
    EXPECT_EQ(Selection(trace),
              (Lines{"select a", "deselect a", "select b", "deselect b", "select a", "deselect a"}));
    (void)plain;
}

TEST_F(SelectionTest, PressingTheSelectedObjectAgainKeepsTheSelection) {
    auto* a = Area("a", Rect(0, 0, 100, 100));
    MakeSelectable(a);
    Click({50, 50});
    DispatchTrace trace;
    Click({50, 50});
    EXPECT_EQ(es->currentSelectedGameObject(), a);
    EXPECT_TRUE(Selection(trace).empty());
}

TEST_F(SelectionTest, ReturnSubmitsArrowsMoveAndEscapeCancelsOnTheSelectedObject) {
    auto* a = GameObject::Create("a");
    auto* handler = a->AddComponent<AnyHandler>();
    std::vector<MoveDirection> moves;
    handler->on = [&](EventKind kind, BaseEventData& e) {
        if (kind == EventKind::Move) {
            moves.push_back(static_cast<AxisEventData&>(e).moveDir);
        }
    };
    es->SetSelectedGameObject(a);
    DispatchTrace trace;
    for (KeyCode key : {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::LeftArrow, KeyCode::UpArrow,
                        KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::Escape}) {
        Input::PressKey(key);
        Frame();
        Input::ReleaseKey(key);
        Frame();
    }
    EXPECT_EQ(Selection(trace),
              (Lines{"submit a", "submit a", "move a", "move a", "move a", "move a", "cancel a"}));
    EXPECT_EQ(moves, (std::vector<MoveDirection>{MoveDirection::Left, MoveDirection::Up, MoveDirection::Right,
                                                 MoveDirection::Down}));

    es->sendNavigationEvents = false;
    trace.Clear();
    Input::PressKey(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Selection(trace).empty());
}

TEST_F(SelectionTest, UpdateSelectedRunsEveryFrameAndUsingItHoldsTheKeysBack) {
    auto* field = GameObject::Create("field");
    auto* handler = field->AddComponent<AnyHandler>();
    bool consume = false;
    handler->on = [&](EventKind kind, BaseEventData& e) {
        if (kind == EventKind::UpdateSelected && consume) {
            e.Use();
        }
    };
    es->SetSelectedGameObject(field);
    DispatchTrace trace;
    Frames(3);
    EXPECT_EQ(trace.lines, (Lines{"update field", "update field", "update field"}));
    consume = true;
    trace.Clear();
    Input::PressKey(KeyCode::Return);
    Frame();
    EXPECT_TRUE(Selection(trace).empty()) << "a field that used the frame's input gets no submit";
}

TEST_F(SelectionTest, SelectionChangesSendDeselectThenSelect) {
    auto* a = GameObject::Create("a");
    a->AddComponent<AnyHandler>();
    auto* b = GameObject::Create("b");
    b->AddComponent<AnyHandler>();
    DispatchTrace trace;
    es->SetSelectedGameObject(a);
    es->SetSelectedGameObject(a);
    es->SetSelectedGameObject(b);
    es->SetSelectedGameObject(nullptr);
    EXPECT_EQ(trace.lines, (Lines{"select a", "deselect a", "select b", "deselect b"}));
}

TEST_F(SelectionTest, SelectingFromASelectHandlerIsRefused) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    b->AddComponent<AnyHandler>();
    a->AddComponent<AnyHandler>()->on = [&](EventKind kind, BaseEventData&) {
        if (kind == EventKind::Select) {
            es->SetSelectedGameObject(b);
        }
    };
    LogCapture capture;
    es->SetSelectedGameObject(a);
    EXPECT_EQ(es->currentSelectedGameObject(), a);
    EXPECT_FALSE(es->alreadySelecting());
    auto errors = capture.Messages(LogType::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "EventSystem: already selecting an object, b is not selected");
}

TEST_F(SelectionTest, TheFirstSelectedObjectIsSelectedOnTheFirstFrame) {
    auto* a = GameObject::Create("a");
    a->AddComponent<AnyHandler>();
    es->SetFirstSelectedGameObject(a);
    EXPECT_EQ(es->currentSelectedGameObject(), nullptr);
    Frame();
    EXPECT_EQ(es->currentSelectedGameObject(), a);
    EXPECT_EQ(es->firstSelectedGameObject(), a);
}

TEST_F(SelectionTest, EventDataReadsAndSetsTheSelectionThroughItsEventSystem) {
    auto* a = GameObject::Create("a");
    BaseEventData data(es);
    data.SetSelectedObject(a);
    EXPECT_EQ(data.selectedObject(), a);
    EXPECT_EQ(data.eventSystem(), es);
    Object::DestroyImmediate(es->gameObject());
    EXPECT_EQ(data.eventSystem(), nullptr);
    EXPECT_EQ(data.selectedObject(), nullptr);
    data.SetSelectedObject(nullptr); // harmless without an event system
}

TEST_F(SelectionTest, DisablingTheEventSystemExitsEverythingAndDeselects) {
    auto* a = Area("a", Rect(0, 0, 100, 100));
    MakeSelectable(a);
    Click({50, 50});
    DispatchTrace trace;
    es->SetEnabled(false);
    EXPECT_EQ(trace.lines, (Lines{"exit a", "deselect a"}));
    EXPECT_FALSE(es->GetPointerData(-1));
}

} // namespace
