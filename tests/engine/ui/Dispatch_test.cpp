// Dispatch of events to handlers: bubbling to the first ancestor that handles the kind, every
// handler on it in component order, direct dispatch without bubbling, guarded handlers, shared
// event data, and enter/exit between siblings.
#include "EventHelpers.h"

#include "engine/core/Log.h"

namespace {

using namespace engine;
using uitest::AnyHandler;
using uitest::ClickHandler;
using uitest::DispatchTrace;

struct DispatchTest : uitest::EventTest {};

// A throwing handler of pointer down.
class Thrower : public Behaviour, public IPointerDownHandler {
    ZOR_OBJECT(Thrower, Behaviour, "Test.Thrower")
public:
    void OnPointerDown(PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

TEST_F(DispatchTest, BubblesToTheFirstAncestorWithAHandlerAndCallsEveryHandlerOnIt) {
    auto* top = GameObject::Create("top");
    top->AddComponent<ClickHandler>();
    auto* middle = GameObject::Create("middle");
    middle->transform()->SetParent(top->transform(), false);
    auto* first = middle->AddComponent<ClickHandler>();
    auto* second = middle->AddComponent<AnyHandler>();
    auto* leaf = GameObject::Create("leaf");
    leaf->transform()->SetParent(middle->transform(), false);

    DispatchTrace trace;
    PointerEventData e(es);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(leaf, e, EventKind::PointerDown), middle);
    ASSERT_EQ(trace.lines, (std::vector<std::string>{"down middle", "down middle"}));
    EXPECT_EQ(trace.handlers, (std::vector<Component*>{first, second})) << "component order";
    EXPECT_EQ(ExecuteEvents::GetEventHandler(leaf, EventKind::PointerDown), middle);
    EXPECT_EQ(ExecuteEvents::GetEventHandler(leaf, EventKind::Drop), middle) << "AnyHandler handles drop";
    EXPECT_EQ(ExecuteEvents::GetEventHandler(top, EventKind::Drop), nullptr);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(top, e, EventKind::Drop), nullptr);
}

TEST_F(DispatchTest, DirectDispatchDoesNotBubble) {
    auto* parent = GameObject::Create("parent");
    auto* handler = parent->AddComponent<AnyHandler>();
    auto* child = GameObject::Create("child");
    child->transform()->SetParent(parent->transform(), false);

    PointerEventData e(es);
    EXPECT_FALSE(ExecuteEvents::Execute(child, e, EventKind::PointerClick));
    EXPECT_TRUE(handler->heard.empty());
    EXPECT_TRUE(ExecuteEvents::Execute(parent, e, EventKind::PointerClick));
    EXPECT_EQ(handler->heard, std::vector<EventKind>{EventKind::PointerClick});
    EXPECT_FALSE(ExecuteEvents::Execute(nullptr, e, EventKind::PointerClick));
}

TEST_F(DispatchTest, OnlyActiveEnabledLiveHandlersAreCalled) {
    struct Case {
        const char* name;
        std::function<void(GameObject*, AnyHandler*)> spoil;
    };
    const Case cases[] = {
        {"disabled component",
         [](GameObject*, AnyHandler* h) {
             h->SetEnabled(false);
         }},
        {"inactive object",
         [](GameObject* go, AnyHandler*) {
             go->SetActive(false);
         }},
        {"destroy-pending component",
         [](GameObject*, AnyHandler* h) {
             Object::Destroy(h);
         }},
        {"destroy-pending object",
         [](GameObject* go, AnyHandler*) {
             Object::Destroy(go);
         }},
    };
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("parent");
        auto* fallback = parent->AddComponent<AnyHandler>();
        auto* go = GameObject::Create("target");
        go->transform()->SetParent(parent->transform(), false);
        auto* handler = go->AddComponent<AnyHandler>();
        c.spoil(go, handler);
        PointerEventData e(es);
        EXPECT_FALSE(ExecuteEvents::Execute(go, e, EventKind::PointerDown)) << c.name;
        EXPECT_FALSE(ExecuteEvents::CanHandleEvent(go, EventKind::PointerDown)) << c.name;
        ExecuteEvents::ExecuteHierarchy(go, e, EventKind::PointerDown);
        EXPECT_TRUE(handler->heard.empty()) << c.name;
        bool parentLive = !parent->destroyPending() && parent->activeInHierarchy();
        EXPECT_EQ(fallback->heard.size(), parentLive ? 1u : 0u) << c.name << ": the parent handles it";
        Object::DestroyImmediate(parent);
    }
}

TEST_F(DispatchTest, AThrowingHandlerIsLoggedAndTheNextOneRuns) {
    auto* go = GameObject::Create("buttons");
    go->AddComponent<Thrower>();
    auto* after = go->AddComponent<AnyHandler>();
    LogCapture capture;
    PointerEventData e(es);
    EXPECT_TRUE(ExecuteEvents::Execute(go, e, EventKind::PointerDown));
    EXPECT_EQ(after->heard, std::vector<EventKind>{EventKind::PointerDown});
    auto lines = capture.Messages(LogType::Exception);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Thrower.OnPointerDown"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("broken handler"), std::string::npos) << lines[0];
}

TEST_F(DispatchTest, AHandlerThatDestroysTheNextOneStopsItFromRunning) {
    auto* go = GameObject::Create("pair");
    auto* first = go->AddComponent<AnyHandler>();
    auto* second = go->AddComponent<AnyHandler>();
    first->on = [second](EventKind, BaseEventData&) {
        Object::DestroyImmediate(second);
    };
    PointerEventData e(es);
    DispatchTrace trace;
    ExecuteEvents::Execute(go, e, EventKind::PointerUp);
    EXPECT_EQ(trace.lines.size(), 1u);
}

TEST_F(DispatchTest, HandlerWritesToTheSharedEventDataAreSeenByLaterHandlers) {
    auto* button = Area("button", Rect(0, 0, 100, 100));
    auto* elsewhere = GameObject::Create("elsewhere");
    auto* writer = button->AddComponent<ClickHandler>();
    auto* reader = button->AddComponent<ClickHandler>();
    std::vector<std::string> seen;
    std::vector<int> downButtons;
    std::vector<GameObject*> enteredAtDown;
    writer->on = [&](EventKind kind, PointerEventData& e) {
        if (kind == EventKind::PointerDown) {
            downButtons.push_back(static_cast<int>(e.button));
            enteredAtDown.push_back(e.pointerEnter.get());
        }
        if (kind == EventKind::PointerClick) {
            e.button = PointerEventData::InputButton::Middle;
            e.pointerEnter = elsewhere;
            e.Use();
        }
    };
    reader->on = [&](EventKind kind, PointerEventData& e) {
        if (kind == EventKind::PointerClick) {
            seen.push_back(
                fmt::format("{} {} {}", static_cast<int>(e.button), e.pointerEnter->name(), e.used()));
        }
    };
    Click({50, 50});
    EXPECT_EQ(seen, std::vector<std::string>{"2 elsewhere true"});
    Click({50, 50});
    EXPECT_EQ(downButtons, (std::vector<int>{0, 0}))
        << "the record's button is the left one again next frame";
    EXPECT_EQ(enteredAtDown, (std::vector<GameObject*>{button, button})) << "kept current from the hit";
}

TEST_F(DispatchTest, EnterAndExitStopAtTheCommonAncestor) {
    auto* panel = Area("panel", Rect(0, 0, 300, 100));
    panel->AddComponent<AnyHandler>();
    auto* a = Area("a", Rect(0, 0, 100, 100), panel, 1);
    a->AddComponent<AnyHandler>();
    auto* b = Area("b", Rect(200, 0, 100, 100), panel, 1);
    b->AddComponent<AnyHandler>();
    DispatchTrace trace;

    MoveTo({50, 50});
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"enter a", "enter panel"}));
    auto e = es->GetPointerData(-1);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->pointerEnter.get(), a) << "the hit object, not a handler ancestor";
    trace.Clear();

    MoveTo({250, 50});
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"exit a", "enter b"}));
    EXPECT_EQ(e->hovered.size(), 2u);
    trace.Clear();

    MoveTo({150, 50});
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"exit b"})) << "the panel still holds the pointer";
    trace.Clear();

    MoveTo({500, 500});
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"exit panel"}));
    EXPECT_TRUE(e->hovered.empty());
    EXPECT_FALSE(e->pointerEnter);
}

TEST_F(DispatchTest, EnterAfterTheEnteredObjectWasDestroyedStartsAfresh) {
    auto* panel = Area("panel", Rect(0, 0, 300, 100));
    panel->AddComponent<AnyHandler>();
    auto* a = Area("a", Rect(0, 0, 100, 100), panel, 1);
    a->AddComponent<AnyHandler>();
    auto* b = Area("b", Rect(200, 0, 100, 100), panel, 1);
    b->AddComponent<AnyHandler>();
    MoveTo({50, 50});
    Object::DestroyImmediate(a);
    DispatchTrace trace;
    MoveTo({250, 50});
    EXPECT_EQ(trace.lines, (std::vector<std::string>{"exit panel", "enter b", "enter panel"}));
}

TEST_F(DispatchTest, OnlyTheCurrentEventSystemProcesses) {
    auto* target = Area("target", Rect(0, 0, 100, 100));
    target->AddComponent<AnyHandler>();
    auto* second = GameObject::Create("second")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), second) << "the one enabled last";
    MoveTo({50, 50});
    EXPECT_TRUE(second->GetPointerData(-1));
    EXPECT_FALSE(es->GetPointerData(-1)) << "not current: nothing";
    second->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), es);
    es->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(DispatchTest, EventKindNamesAreHandlerNames) {
    EXPECT_EQ(EnumName(EventKind::PointerDown), "pointerDownHandler");
    EXPECT_EQ(EnumName(EventKind::InitializePotentialDrag), "initializePotentialDragHandler");
    EXPECT_EQ(EnumName(EventKind::Cancel), "cancelHandler");
    EXPECT_EQ(EnumName(EventKind::UpdateSelected), "updateSelectedHandler");
}

} // namespace
