#pragma once
// Turns the frame's input into events for the UI: one Process() per frame, in the EarlyUpdate
// phase (after web polling), so that Update already sees this frame's "pointer over UI" answers.
//
// Process, in this order (docs/ui.md, "Event system", has every step):
// 1. IUpdateSelectedHandler on the selected object (input fields type here);
// 2. the pointers: the touches when Input::touchCount() > 0 (and then the mouse only in a frame
//    where one of its buttons is down, held or up), else the mouse (left -1, right -2,
//    middle -3, one raycast shared by the three). Per pointer: position, delta, RaycastAll (the
//    first result is pointerCurrentRaycast), then enter/exit, press, release (pointer up, click,
//    drop, end drag), drag (threshold pixelDragThreshold; a drag that begins makes its press
//    ineligible for click and sends pointer up to a press target other than the drag target at
//    once), scroll (mouse only). A press and a release in one frame: press first. A touch first
//    seen in Ended counts as press and release;
// 3. keys, with sendNavigationEvents and a selection: arrows Move, Return and KeypadEnter Submit,
//    Escape Cancel, each executed on the selected object.
// An event system that is not current does nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/BaseEventData.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class EventSystem final : public Behaviour {
    ZOR_OBJECT(EventSystem, Behaviour, "EventSystems.EventSystem")
public:
    // The one enabled last that is still enabled; null when none.
    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    float doubleClickTime = 0.3f; // presses this close (unscaled) count clickCount up

    GameObject* firstSelectedGameObject() const { return firstSelected_.get(); }
    void SetFirstSelectedGameObject(GameObject* go) { firstSelected_ = go; }
    GameObject* currentSelectedGameObject() const { return currentSelected_.get(); }
    // Deselect on the old selection, then select on the new one (the same object: nothing). A call
    // made while a selection change runs is refused with an error line.
    void SetSelectedGameObject(GameObject* go, BaseEventData* pointer = nullptr);
    bool alreadySelecting() const { return selecting_; }

    // The hits of every active, enabled raycaster at e.position, front to back: by drawRank
    // descending, then depth descending, then discovery index.
    void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) const;
    // Whether that pointer's raycast this frame hit something (-1: the mouse). Unknown ids: false.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The record of that pointer; null when unknown.
    std::shared_ptr<PointerEventData> GetPointerData(int pointerId) const;
    // One frame of input (the EarlyUpdate hook).
    void Process();

    // Becomes current / stops being current.
    void OnEnable() override;
    void OnDisable() override;

private:
    // The record of `pointerId`, made when new (`created` tells).
    std::shared_ptr<PointerEventData> Record(int pointerId, bool& created);
    // Position, delta and raycast of a record; its first hit (null when none).
    GameObject* Locate(PointerEventData& e, const Vector2& position, bool created);
    // Each returns false when a handler destroyed the event system meanwhile.
    bool ProcessMouse();
    bool ProcessTouches();
    void SendNavigation();
    // Exit on everything hovered, records forgotten.
    void ClearPointers();

    Ref<GameObject> firstSelected_;
    Ref<GameObject> currentSelected_;
    bool selecting_ = false;
    bool firstSelectionApplied_ = false;
    std::map<int, std::shared_ptr<PointerEventData>> pointers_;
    std::vector<int> overThisFrame_; // the pointers whose raycast hit something in the last Process
};

} // namespace engine
