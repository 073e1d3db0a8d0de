#pragma once
// Helpers of the event-system tests: a raycaster over fixed screen rectangles, a handler of every
// kind that records what it hears, and a trace of every dispatch.
#include "engine/core/Input.h"
#include "engine/math/Rect.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "support/UiFixture.h"

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

namespace uitest {

// Hits the objects whose screen rectangle holds the pointer, with the keys given.
class RectRaycaster final : public engine::BaseRaycaster {
    ZOR_OBJECT(RectRaycaster, engine::BaseRaycaster, "Test.RectRaycaster")
public:
    struct Area {
        engine::Ref<engine::GameObject> object;
        engine::Rect rect;
        int depth = 0;
        int drawRank = 0;
    };
    std::vector<Area> areas;

    RectRaycaster& Add(engine::GameObject* go, const engine::Rect& rect, int depth = 0, int drawRank = 0) {
        areas.push_back({go, rect, depth, drawRank});
        return *this;
    }
    void Raycast(const engine::PointerEventData& e, std::vector<engine::RaycastResult>& out) override {
        for (const Area& a : areas) {
            if (a.object && a.object->activeInHierarchy() && a.rect.Contains(e.position)) {
                engine::RaycastResult r;
                r.gameObject = a.object;
                r.module = this;
                r.depth = a.depth;
                r.drawRank = a.drawRank;
                r.screenPosition = e.position;
                out.push_back(r);
            }
        }
    }
    const engine::Camera* eventCamera() const override { return nullptr; }
};

// Handles every kind; `on` (when set) runs first, then the kind is recorded in `heard`.
class AnyHandler : public engine::Behaviour,
                   public engine::IPointerEnterHandler,
                   public engine::IPointerExitHandler,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IInitializePotentialDragHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IDropHandler,
                   public engine::IScrollHandler,
                   public engine::IUpdateSelectedHandler,
                   public engine::ISelectHandler,
                   public engine::IDeselectHandler,
                   public engine::IMoveHandler,
                   public engine::ISubmitHandler,
                   public engine::ICancelHandler {
    ZOR_OBJECT(AnyHandler, engine::Behaviour, "Test.AnyHandler")
public:
    std::function<void(engine::EventKind, engine::BaseEventData&)> on;
    std::vector<engine::EventKind> heard;

    void OnPointerEnter(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerEnter, e); }
    void OnPointerExit(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerExit, e); }
    void OnPointerDown(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerUp, e); }
    void OnPointerClick(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerClick, e); }
    void OnInitializePotentialDrag(engine::PointerEventData& e) override {
        Hear(engine::EventKind::InitializePotentialDrag, e);
    }
    void OnBeginDrag(engine::PointerEventData& e) override { Hear(engine::EventKind::BeginDrag, e); }
    void OnDrag(engine::PointerEventData& e) override { Hear(engine::EventKind::Drag, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Hear(engine::EventKind::EndDrag, e); }
    void OnDrop(engine::PointerEventData& e) override { Hear(engine::EventKind::Drop, e); }
    void OnScroll(engine::PointerEventData& e) override { Hear(engine::EventKind::Scroll, e); }
    void OnUpdateSelected(engine::BaseEventData& e) override { Hear(engine::EventKind::UpdateSelected, e); }
    void OnSelect(engine::BaseEventData& e) override { Hear(engine::EventKind::Select, e); }
    void OnDeselect(engine::BaseEventData& e) override { Hear(engine::EventKind::Deselect, e); }
    void OnMove(engine::AxisEventData& e) override { Hear(engine::EventKind::Move, e); }
    void OnSubmit(engine::BaseEventData& e) override { Hear(engine::EventKind::Submit, e); }
    void OnCancel(engine::BaseEventData& e) override { Hear(engine::EventKind::Cancel, e); }

private:
    void Hear(engine::EventKind kind, engine::BaseEventData& e) {
        if (on) {
            on(kind, e);
        }
        heard.push_back(kind);
    }
};

// Handles pointer down and click only (a press target that is not a drag target).
class ClickHandler : public engine::Behaviour,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler {
    ZOR_OBJECT(ClickHandler, engine::Behaviour, "Test.ClickHandler")
public:
    std::function<void(engine::EventKind, engine::PointerEventData&)> on;
    void OnPointerDown(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerUp, e); }
    void OnPointerClick(engine::PointerEventData& e) override { Hear(engine::EventKind::PointerClick, e); }

private:
    void Hear(engine::EventKind kind, engine::PointerEventData& e) {
        if (on) {
            on(kind, e);
        }
    }
};

// Every dispatch while it lives, as "<kind> <target>" with a short name for the kind ("down",
// "click", "begin", "end", "potential" for the initialisation of a potential drag: see Short).
class DispatchTrace {
public:
    DispatchTrace() {
        id_ = engine::ExecuteEvents::AddTraceListener(
            [this](engine::EventKind kind, engine::GameObject* target, engine::Component* handler) {
                lines.push_back(fmt::format("{} {}", Short(kind), target->name()));
                handlers.push_back(handler);
            });
    }
    ~DispatchTrace() { engine::ExecuteEvents::RemoveTraceListener(id_); }
    DispatchTrace(const DispatchTrace&) = delete;
    DispatchTrace& operator=(const DispatchTrace&) = delete;

    static std::string Short(engine::EventKind kind) {
        switch (kind) {
        case engine::EventKind::PointerEnter:
            return "enter";
        case engine::EventKind::PointerExit:
            return "exit";
        case engine::EventKind::PointerDown:
            return "down";
        case engine::EventKind::PointerUp:
            return "up";
        case engine::EventKind::PointerClick:
            return "click";
        case engine::EventKind::InitializePotentialDrag:
            return "potential";
        case engine::EventKind::BeginDrag:
            return "begin";
        case engine::EventKind::Drag:
            return "drag";
        case engine::EventKind::EndDrag:
            return "end";
        case engine::EventKind::Drop:
            return "drop";
        case engine::EventKind::Scroll:
            return "scroll";
        case engine::EventKind::UpdateSelected:
            return "update";
        case engine::EventKind::Select:
            return "select";
        case engine::EventKind::Deselect:
            return "deselect";
        case engine::EventKind::Move:
            return "move";
        case engine::EventKind::Submit:
            return "submit";
        case engine::EventKind::Cancel:
            return "cancel";
        }
        return "?";
    }
    // The lines without enter, exit and update ones.
    std::vector<std::string> Pointer() const {
        std::vector<std::string> out;
        for (const std::string& l : lines) {
            if (!l.starts_with("enter ") && !l.starts_with("exit ") && !l.starts_with("update ")) {
                out.push_back(l);
            }
        }
        return out;
    }
    void Clear() {
        lines.clear();
        handlers.clear();
    }

    std::vector<std::string> lines;
    std::vector<engine::Component*> handlers;

private:
    int id_ = 0;
};

// An engine with an event system and one rectangle raycaster; pointer helpers that feed Input and
// run a frame.
struct EventTest : UiTest {
    engine::EventSystem* es = nullptr;
    RectRaycaster* raycaster = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        es = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        raycaster = engine::GameObject::Create("Raycaster")->AddComponent<RectRaycaster>();
    }

    // A scene object (under `parent` when given) hit inside `rect`.
    engine::GameObject* Area(const std::string& name, const engine::Rect& rect,
                             engine::GameObject* parent = nullptr, int depth = 0) {
        auto* go = engine::GameObject::Create(name);
        if (parent) {
            go->transform()->SetParent(parent->transform(), false);
        }
        raycaster->Add(go, rect, depth);
        return go;
    }

    void MoveTo(const engine::Vector2& p) {
        engine::Input::MoveMouse(p);
        Frame();
    }
    void Press(int button = 0) {
        engine::Input::PressMouseButton(button);
        Frame();
    }
    void Release(int button = 0) {
        engine::Input::ReleaseMouseButton(button);
        Frame();
    }
    void Click(const engine::Vector2& p, int button = 0) {
        engine::Input::MoveMouse(p);
        engine::Input::PressMouseButton(button);
        Frame();
        engine::Input::ReleaseMouseButton(button);
        Frame();
    }
};

} // namespace uitest
