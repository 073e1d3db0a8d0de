#include "engine/ui/events/EventSystem.h"

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/events/AxisEventData.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "engine/ui/events/EventRegistries.h"
#include "engine/ui/events/ExecuteEvents.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::vector<Ref<EventSystem>>& Enabled() {
    static std::vector<Ref<EventSystem>> list;
    return list;
}

void Forget(const EventSystem* es) {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [es](const Ref<EventSystem>& r) { return !r || r.get() == es; }),
               list.end());
}

// What one pointer does this frame.
struct PointerFrame {
    bool pressed = false;
    bool released = false;
    bool held = false;
};

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
    for (const GameObject* g = go; g; g = g->Parent()) {
        if (g == ancestor) {
            return true;
        }
    }
    return false;
}

// The first object from `go` up that `other` lies at or below; null when they share none.
GameObject* CommonRoot(GameObject* go, const GameObject* other) {
    for (GameObject* g = go; g; g = g->Parent()) {
        if (IsAncestorOrSelf(g, other)) {
            return g;
        }
    }
    return nullptr;
}

void RemoveHovered(PointerEventData& e, const GameObject* go) {
    std::erase_if(e.hovered, [go](const Ref<GameObject>& h) { return !h || h.get() == go; });
}

// Exit from the old entered object up to the first ancestor shared with the new one, deepest
// first, then enter from the new one up to that ancestor; without a new one, exit everything
// hovered.
void HandleEnterExit(PointerEventData& e, GameObject* entered) {
    Ref<GameObject> next(entered);
    if (!next || !e.pointerEnter) {
        std::vector<Ref<GameObject>> hovered = std::move(e.hovered);
        e.hovered.clear();
        for (const Ref<GameObject>& h : hovered) {
            if (h) {
                ExecuteEvents::Execute(h.get(), e, EventKind::PointerExit);
            }
        }
        if (!next) {
            e.pointerEnter = nullptr;
            return;
        }
    }
    if (e.pointerEnter == next) {
        return;
    }
    Ref<GameObject> common(e.pointerEnter ? CommonRoot(next.get(), e.pointerEnter.get()) : nullptr);
    if (e.pointerEnter) {
        std::vector<Ref<GameObject>> leaving;
        for (GameObject* g = e.pointerEnter.get(); g && g != common.get(); g = g->Parent()) {
            leaving.emplace_back(g);
        }
        for (const Ref<GameObject>& g : leaving) {
            if (g) {
                ExecuteEvents::Execute(g.get(), e, EventKind::PointerExit);
                RemoveHovered(e, g.get());
            }
        }
    }
    e.pointerEnter = next;
    if (!next) {
        return;
    }
    std::vector<Ref<GameObject>> entering;
    for (GameObject* g = next.get(); g && g != common.get(); g = g->Parent()) {
        entering.emplace_back(g);
    }
    for (const Ref<GameObject>& g : entering) {
        if (g) {
            ExecuteEvents::Execute(g.get(), e, EventKind::PointerEnter);
            e.hovered.push_back(g);
        }
    }
}

void Press(PointerEventData& e, GameObject* hit) {
    Ref<GameObject> hitRef(hit);
    e.eligibleForClick = true;
    e.delta = Vector2{};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;

    if (EventSystem* es = e.eventSystem()) {
        GameObject* selectHandler = ExecuteEvents::GetEventHandler(hitRef.get(), EventKind::Select);
        if (selectHandler != es->currentSelectedGameObject()) {
            es->SetSelectedGameObject(nullptr, &e);
        }
    }

    Ref<GameObject> pressHandler(ExecuteEvents::ExecuteHierarchy(hitRef.get(), e, EventKind::PointerDown));
    if (!pressHandler) {
        pressHandler = ExecuteEvents::GetEventHandler(hitRef.get(), EventKind::PointerClick);
    }
    const float now = Time::unscaledTime();
    EventSystem* es = e.eventSystem();
    const float doubleClickTime = es ? es->doubleClickTime : 0.3f;
    if (pressHandler && pressHandler == e.lastPress && now - e.clickTime < doubleClickTime) {
        ++e.clickCount;
    } else {
        e.clickCount = 1;
    }
    e.clickTime = now;
    e.SetPointerPress(pressHandler.get());
    e.rawPointerPress = hitRef;
    e.pointerDrag = ExecuteEvents::GetEventHandler(hitRef.get(), EventKind::Drag);
    if (e.pointerDrag) {
        ExecuteEvents::Execute(e.pointerDrag.get(), e, EventKind::InitializePotentialDrag);
    }
}

// Pointer up, click, drop, end drag; a press that began a drag is not eligible for click.
void Release(PointerEventData& e, GameObject* hit) {
    Ref<GameObject> hitRef(hit);
    ExecuteEvents::Execute(e.pointerPress(), e, EventKind::PointerUp);
    GameObject* click = ExecuteEvents::GetEventHandler(hitRef.get(), EventKind::PointerClick);
    if (e.pointerPress() && e.pointerPress() == click && e.eligibleForClick) {
        ExecuteEvents::Execute(e.pointerPress(), e, EventKind::PointerClick);
    }
    if (e.pointerDrag && e.dragging) {
        ExecuteEvents::ExecuteHierarchy(hitRef.get(), e, EventKind::Drop);
    }
    e.eligibleForClick = false;
    e.SetPointerPress(nullptr);
    e.rawPointerPress = nullptr;
    if (e.pointerDrag && e.dragging) {
        ExecuteEvents::Execute(e.pointerDrag.get(), e, EventKind::EndDrag);
    }
    e.dragging = false;
    e.pointerDrag = nullptr;
}

void Drag(PointerEventData& e) {
    if (!e.dragging) {
        EventSystem* es = e.eventSystem();
        const float threshold = es ? static_cast<float>(es->pixelDragThreshold) : 10.0f;
        if (e.useDragThreshold && (e.position - e.pressPosition).sqrMagnitude() < threshold * threshold) {
            return;
        }
        ExecuteEvents::Execute(e.pointerDrag.get(), e, EventKind::BeginDrag);
        e.dragging = true;
        e.eligibleForClick = false;
        if (e.pointerPress() != e.pointerDrag.get()) {
            ExecuteEvents::Execute(e.pointerPress(), e, EventKind::PointerUp);
            e.SetPointerPress(nullptr);
            e.rawPointerPress = nullptr;
        }
    }
    if (e.dragging && e.pointerDrag) {
        ExecuteEvents::Execute(e.pointerDrag.get(), e, EventKind::Drag);
    }
}

void ProcessPointer(PointerEventData& e, GameObject* hit, const PointerFrame& frame, bool enterExit) {
    Ref<GameObject> hitRef(hit);
    if (enterExit) {
        HandleEnterExit(e, hitRef.get());
    }
    if (frame.pressed) {
        Press(e, hitRef.get());
    }
    if (frame.released) {
        Release(e, hitRef.get());
    } else if (frame.held && e.pointerDrag && e.IsPointerMoving()) {
        Drag(e);
    }
}

MoveDirection DirectionOf(const Vector2& v) {
    if (std::abs(v.x) > std::abs(v.y)) {
        return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    }
    return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

constexpr PointerEventData::InputButton kMouseButtons[] = {PointerEventData::InputButton::Left,
                                                           PointerEventData::InputButton::Right,
                                                           PointerEventData::InputButton::Middle};

// A mouse button goes down, is held or comes up this frame.
bool MouseButtonsActive() {
    for (int b = 0; b < 3; ++b) {
        if (Input::GetMouseButtonDown(b) || Input::GetMouseButton(b) || Input::GetMouseButtonUp(b)) {
            return true;
        }
    }
    return false;
}

} // namespace

EventSystem* EventSystem::current() {
    auto& list = Enabled();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        EventSystem* es = it->get();
        if (es && !es->destroyPending() && es->isActiveAndEnabled()) {
            return es;
        }
    }
    return nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* go, BaseEventData* pointer) {
    if (selecting_) {
        Log::Error("EventSystem: already selecting an object, {0} is not selected", go ? go->name() : "null");
        return;
    }
    if (go == currentSelected_.get()) {
        return;
    }
    auto life = Life();
    selecting_ = true;
    BaseEventData own(this);
    BaseEventData& data = pointer ? *pointer : own;
    Ref<GameObject> next(go);
    Ref<GameObject> previous = currentSelected_;
    ExecuteEvents::Execute(previous.get(), data, EventKind::Deselect);
    if (!life->object) {
        return;
    }
    currentSelected_ = next;
    ExecuteEvents::Execute(next.get(), data, EventKind::Select);
    if (life->object) {
        selecting_ = false;
    }
}

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) const {
    results.clear();
    for (BaseRaycaster* raycaster : BaseRaycaster::All()) {
        Ref<BaseRaycaster> keep(raycaster);
        std::vector<RaycastResult> hits;
        raycaster->Raycast(e, hits);
        for (RaycastResult& hit : hits) {
            if (!hit.module) {
                hit.module = keep;
            }
            hit.index = static_cast<float>(results.size());
            results.push_back(std::move(hit));
        }
    }
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        if (a.drawRank != b.drawRank) {
            return a.drawRank > b.drawRank;
        }
        if (a.depth != b.depth) {
            return a.depth > b.depth;
        }
        return a.index < b.index;
    });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return std::find(overThisFrame_.begin(), overThisFrame_.end(), pointerId) != overThisFrame_.end();
}

std::shared_ptr<PointerEventData> EventSystem::GetPointerData(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second;
}

std::shared_ptr<PointerEventData> EventSystem::Record(int pointerId, bool& created) {
    auto& slot = pointers_[pointerId];
    created = !slot;
    if (created) {
        slot = std::make_shared<PointerEventData>(this);
        slot->pointerId = pointerId;
    }
    return slot;
}

GameObject* EventSystem::Locate(PointerEventData& e, const Vector2& position, bool created) {
    e.Reset();
    e.delta = created ? Vector2{} : position - e.position;
    e.position = position;
    e.scrollDelta = Vector2{};
    std::vector<RaycastResult> results;
    RaycastAll(e, results);
    e.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    GameObject* hit = e.pointerCurrentRaycast.gameObject.get();
    if (hit) {
        overThisFrame_.push_back(e.pointerId);
    }
    return hit;
}

void EventSystem::Process() {
    if (current() != this) {
        return;
    }
    auto life = Life();
    overThisFrame_.clear();
    if (!firstSelectionApplied_) {
        firstSelectionApplied_ = true;
        if (firstSelected_ && !currentSelected_) {
            SetSelectedGameObject(firstSelected_.get());
            if (!life->object) {
                return;
            }
        }
    }
    BaseEventData update(this);
    if (GameObject* selected = currentSelected_.get()) {
        ExecuteEvents::Execute(selected, update, EventKind::UpdateSelected);
        if (!life->object) {
            return;
        }
    }
    // While touching, the mouse is left alone but for its buttons: a press or release that comes
    // in the same frame as a touch (a slow frame gathers both) still reaches its pointer.
    const bool touching = Input::touchCount() > 0;
    if (touching && !ProcessTouches()) {
        return;
    }
    if ((!touching || MouseButtonsActive()) && !ProcessMouse()) {
        return;
    }
    if (!update.used()) {
        SendNavigation();
    }
}

bool EventSystem::ProcessMouse() {
    auto life = Life();
    const Vector3 mouse = Input::mousePosition();
    bool created = false;
    std::shared_ptr<PointerEventData> left = Record(-1, created);
    Ref<GameObject> hit(Locate(*left, Vector2{mouse.x, mouse.y}, created));
    std::shared_ptr<PointerEventData> records[3] = {left, nullptr, nullptr};
    for (int b = 1; b < 3; ++b) {
        records[b] = Record(-(b + 1), created);
        PointerEventData& e = *records[b];
        e.Reset();
        e.delta = created ? Vector2{} : left->position - e.position;
        e.position = left->position;
        e.scrollDelta = Vector2{};
        e.pointerCurrentRaycast = left->pointerCurrentRaycast;
        if (hit) {
            overThisFrame_.push_back(e.pointerId);
        }
    }
    for (int b = 0; b < 3; ++b) {
        PointerEventData& e = *records[b];
        e.button = kMouseButtons[b];
        if (b > 0) {
            e.pointerEnter = hit;
        }
        PointerFrame frame{Input::GetMouseButtonDown(b), Input::GetMouseButtonUp(b),
                           Input::GetMouseButton(b)};
        ProcessPointer(e, hit.get(), frame, b == 0);
        if (!life->object) {
            return false;
        }
    }
    left->scrollDelta = Input::mouseScrollDelta();
    if (left->IsScrolling()) {
        ExecuteEvents::ExecuteHierarchy(hit.get(), *left, EventKind::Scroll);
    }
    return life->object != nullptr;
}

bool EventSystem::ProcessTouches() {
    auto life = Life();
    const std::vector<Touch> touches = Input::touches();
    // Records of fingers that are gone without an end seen.
    std::vector<std::shared_ptr<PointerEventData>> gone;
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        const int id = it->first;
        bool present = id < 0 || std::any_of(touches.begin(), touches.end(),
                                             [id](const Touch& t) { return t.fingerId == id; });
        if (present) {
            ++it;
        } else {
            gone.push_back(it->second);
            it = pointers_.erase(it);
        }
    }
    for (const auto& e : gone) {
        HandleEnterExit(*e, nullptr);
        if (!life->object) {
            return false;
        }
    }
    for (const Touch& touch : touches) {
        bool created = false;
        std::shared_ptr<PointerEventData> e = Record(touch.fingerId, created);
        e->button = PointerEventData::InputButton::Left;
        Ref<GameObject> hit(Locate(*e, touch.position, created));
        const bool ended = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerFrame frame{touch.phase == TouchPhase::Began || (created && ended), ended, !ended};
        ProcessPointer(*e, hit.get(), frame, true);
        if (ended) {
            HandleEnterExit(*e, nullptr);
        }
        if (!life->object) {
            return false;
        }
        if (ended) {
            pointers_.erase(touch.fingerId);
        }
    }
    return true;
}

void EventSystem::SendNavigation() {
    if (!sendNavigationEvents || !currentSelected_) {
        return;
    }
    auto life = Life();
    Vector2 move;
    move.x += Input::GetKeyDown(KeyCode::RightArrow) ? 1.0f : 0.0f;
    move.x -= Input::GetKeyDown(KeyCode::LeftArrow) ? 1.0f : 0.0f;
    move.y += Input::GetKeyDown(KeyCode::UpArrow) ? 1.0f : 0.0f;
    move.y -= Input::GetKeyDown(KeyCode::DownArrow) ? 1.0f : 0.0f;
    if (move.sqrMagnitude() > 0) {
        AxisEventData axis(this);
        axis.moveVector = move;
        axis.moveDir = DirectionOf(move);
        ExecuteEvents::Execute(currentSelected_.get(), axis, EventKind::Move);
        if (!life->object) {
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) {
        BaseEventData data(this);
        ExecuteEvents::Execute(currentSelected_.get(), data, EventKind::Submit);
        if (!life->object) {
            return;
        }
    }
    if (Input::GetKeyDown(KeyCode::Escape)) {
        BaseEventData data(this);
        ExecuteEvents::Execute(currentSelected_.get(), data, EventKind::Cancel);
    }
}

void EventSystem::ClearPointers() {
    auto life = Life();
    auto records = std::move(pointers_);
    pointers_.clear();
    overThisFrame_.clear();
    for (auto& [id, e] : records) {
        HandleEnterExit(*e, nullptr);
        if (!life->object) {
            return;
        }
    }
}

void EventSystem::OnEnable() {
    Forget(this);
    Enabled().emplace_back(this);
}

void EventSystem::OnDisable() {
    Forget(this);
    auto life = Life();
    ClearPointers();
    if (!life->object) {
        return;
    }
    firstSelectionApplied_ = false;
    SetSelectedGameObject(nullptr);
}

void detail::ResetEventSystems() {
    Enabled().clear();
}

} // namespace engine
