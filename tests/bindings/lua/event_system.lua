-- Engine.EventSystems from scripts (harness: EventSystemWraps_test.cpp).
local T = require("testlib")
local ES = Engine.EventSystems

return {
    {"the current event system and its settings", function()
        T.eq(ES.EventSystem.current, es, "current")
        T.eq(es.pixelDragThreshold, 10, "default threshold")
        es.pixelDragThreshold = 4
        T.eq(es.pixelDragThreshold, 4, "written threshold")
        T.eq(es.currentSelectedGameObject, nil, "no selection")
        es:SetSelectedGameObject(panel)
        T.eq(es.currentSelectedGameObject, panel, "selected")
        es:SetSelectedGameObject(nil)
        T.eq(es.currentSelectedGameObject, nil, "deselected")
    end},
    {"a pointer event made by a script has writable fields", function()
        local e = ES.PointerEventData.New(es)
        T.eq(e.button, ES.PointerEventData.InputButton.Left, "default button")
        T.eq(e.pointerId, -1, "default id")
        e.button = ES.PointerEventData.InputButton.Middle
        T.eq(e.button, ES.PointerEventData.InputButton.Middle, "written button")
        e.position = Vector2.New(12, 34)
        T.eq(e.position.y, 34, "position")
        e.pointerEnter = panel
        T.eq(e.pointerEnter, panel, "entered object")
        e.pointerPress = panel
        T.eq(e.pointerPress, panel, "press object")
        T.eq(e.eligibleForClick, false, "not eligible")
        T.eq(e.used, false, "not used")
        e:Use()
        T.eq(e.used, true, "used")
        T.eq(e:IsPointerMoving(), false, "not moving")
        e.delta = Vector2.New(1, 0)
        T.eq(e:IsPointerMoving(), true, "moving")
        T.eq(e.enterEventCamera, nil, "no camera")
    end},
    {"raycast results are values with the hit object", function()
        local e = ES.PointerEventData.New(es)
        e.position = Vector2.New(50, 50)
        local hits = es:RaycastAll(e)
        T.eq(#hits, 1, "one hit")
        T.eq(hits[1].gameObject, panel, "hit object")
        T.eq(hits[1].depth, 3, "depth")
        T.eq(hits[1].isValid, true, "valid")
        hits[1].depth = 9
        T.eq(es:RaycastAll(e)[1].depth, 3, "a copy")
        e.position = Vector2.New(500, 500)
        T.eq(#es:RaycastAll(e), 0, "a miss")
        local r = ES.RaycastResult.New()
        T.eq(r.gameObject, nil, "empty result")
        T.eq(r.isValid, false, "invalid")
    end},
    {"the event system's own records and the pointer over the UI", function()
        move(50, 50)
        T.eq(es:IsPointerOverGameObject(), true, "over, mouse")
        T.eq(es:IsPointerOverGameObject(-1), true, "over, id -1")
        T.eq(es:IsPointerOverGameObject(7), false, "unknown id")
        local e = es:GetPointerData(-1)
        T.ok(rawequal(e, es:GetPointerData(-1)), "one userdata per record")
        T.eq(e.pointerEnter, panel, "entered")
        T.eq(e.pointerCurrentRaycast.gameObject, panel, "current raycast")
        press()
        T.eq(e.pointerPress, nil, "no press handler")
        T.eq(e.rawPointerPress, panel, "the hit at press")
        T.eq(e.eligibleForClick, true, "eligible")
        release()
        T.eq(e.eligibleForClick, false, "released")
        move(500, 500)
        T.eq(es:IsPointerOverGameObject(), false, "not over")
    end},
    {"event kinds", function()
        T.eq(tostring(ES.EventKind.PointerClick), "PointerClick", "name")
        T.ok(ES.EventKind.IntToEnum(4) == ES.EventKind.PointerClick, "value 4")
    end},
}
