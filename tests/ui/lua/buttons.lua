-- Zor.UICustomButton, Zor.UIEventUtil and Zor.UIScrollRectValueSetter as game scripts use them
-- (harness: UiWraps_test.cpp).
local T = require("testlib")
local ES = Engine.EventSystems

local function newObject(name, ...)
    local go = Engine.GameObject.Create(name)
    local added = {}
    for i, type in ipairs({ ... }) do
        added[i] = go:AddComponent(type)
    end
    return go, unpack(added)
end

local function pointer()
    return ES.PointerEventData.New(es)
end

return {
    { "a custom button's events reach script listeners in order", function()
        local _, button = newObject("Button", "Zor.UICustomButton")
        T.ok(string.find(tostring(button), "UICustomButton", 1, true), "__tostring")
        local seen = {}
        for _, name in ipairs({ "onPressDown", "onClick", "onLongPress", "onPulse", "onPressUp" }) do
            button[name]:AddListener(function() seen[#seen + 1] = name end)
        end
        step(1, 0)
        button:OnPointerDown(pointer())
        step(2, 0.125)
        button:OnPointerUp(pointer())
        T.eq(table.concat(seen, " "), "onPressDown onClick onPressUp", "a tap")
        seen = {}
        button:OnPointerDown(pointer())
        step(8, 0.125)
        button:OnPointerUp(pointer())
        T.eq(table.concat(seen, " "), "onPressDown onPulse onLongPress onPulse onPulse onPressUp", "a hold of 1 s")
        T.ok(logged("info", "UICustomButton:OnLongPress"), "logged")
        button.onClick = nil
        T.eq(button.onClick.runtimeListenerCount, 0, "nil gives a new empty event")
        local _, other = newObject("Other", "Zor.UICustomButton")
        button.onClick = other.onPulse
        T.eq(button.onClick.runtimeListenerCount, 0, "a copy of another event keeps no listeners")
    end },

    { "UIEventUtil binds one action per control and releases the replaced one a frame later", function()
        local _, util = newObject("Util", "Zor.UIEventUtil")
        local _, button = newObject("Button", "Zor.UICustomButton")
        local calls = {}
        local second = function() calls[#calls + 1] = "second" end
        local first
        first = function()
            calls[#calls + 1] = "first"
            util:OnCustomButtonClick(button, second)
            T.eq(holds(first), 1, "still held inside its own call")
        end
        util:OnCustomButtonClick(button, first)
        T.eq(holds(first), 1, "bound")
        button.onClick:Invoke()
        T.eq(holds(first), 1, "replaced, waiting for the next frame")
        button.onClick:Invoke()
        T.eq(table.concat(calls, " "), "first second")
        step(1)
        T.eq(holds(first), 0, "released")
        T.eq(holds(second), 1, "the bound one stays")
        util:OnCustomButtonClick(button, nil)
        T.eq(button.onClick.runtimeListenerCount, 0, "nil leaves no runtime listener")
        step(1)
        T.eq(holds(second), 0)
    end },

    { "every binder from scripts, with the value its event raises", function()
        local _, util = newObject("Util", "Zor.UIEventUtil")
        local _, toggle = newObject("Toggle", "UI.Toggle")
        local _, slider = newObject("Slider", "UI.Slider")
        local _, field = newObject("Field", "UI.InputField")
        local got = {}
        util:OnToggleValueChanged(toggle, function(on) got.toggle = on end)
        util:OnSliderValueChanged(slider, function(v) got.slider = v end)
        util:OnInputFieldValueChanged(field, function(s) got.value = s end)
        util:OnInputFieldEndEditChanged(field, function(s) got.endEdit = s end)
        toggle.onValueChanged:Invoke(true)
        slider.onValueChanged:Invoke(0.5)
        field.onValueChanged:Invoke("ab")
        field.onEndEdit:Invoke("abc")
        T.eq(got.toggle, true, "toggle")
        T.eq(got.slider, 0.5, "slider")
        T.eq(got.value, "ab", "value changed")
        T.eq(got.endEdit, "abc", "end of editing")
        T.raises("table", function() util:Test(5) end)
        util:Test({})
    end },

    { "a destroyed UIEventUtil releases every action it holds", function()
        local _, util = newObject("Util", "Zor.UIEventUtil")
        local _, button = newObject("Button", "Zor.UICustomButton")
        local f = function() end
        local g = function() end
        util:OnCustomButtonPulse(button, f)
        util:OnCustomButtonPressDown(button, g)
        util:OnCustomButtonPressDown(button, f)
        T.eq(holds(g), 1, "waiting in the ring")
        Engine.Object.DestroyImmediate(util)
        T.eq(holds(f), 0, "bound actions released")
        T.eq(holds(g), 0, "waiting actions released")
        button.onPulse:Invoke()
    end },

    { "a control's entry goes with the control", function()
        local _, util = newObject("Util", "Zor.UIEventUtil")
        local go, button = newObject("Button", "Zor.UICustomButton")
        local f = function() end
        util:OnCustomButtonLongPress(button, f)
        Engine.Object.DestroyImmediate(go)
        step(1)
        T.eq(holds(f), 0, "released with the control")
    end },

    { "the scroll-view value setter from scripts", function()
        local _, setter = newObject("View", "Zor.UIScrollRectValueSetter")
        T.eq(setter.valueV, 1, "default vertical")
        T.eq(setter.valueH, 0, "default horizontal")
        setter.valueV = 0.25
        setter.valueH = 0.5
        T.eq(setter.valueV, 0.25)
        T.eq(setter.valueH, 0.5)
        setter.valueV = 0 / 0
        setter.valueH = 1 / 0
        T.eq(setter.valueV, 0.25, "NaN refused")
        T.eq(setter.valueH, 0.5, "infinity refused")
        T.ok(logged("warning", "UIScrollRectValueSetter on View refuses valueV"), "warned")
    end },

    { "UISound hands its ids to the script global UI_PlayUISound", function()
        local go, sound = newObject("Sound", "Zor.UISound")
        send(go, "click")
        T.ok(not logged("warning", "UI_PlayUISound"), "no function yet: no call, no message")
        local played = {}
        UI_PlayUISound = function(id) played[#played + 1] = id end
        send(go, "click")
        send(go, "down")
        send(go, "up")
        T.eq(table.concat(played, " "), "101", "the click's default id; ids of 0 make no call")
        local keep = UI_PlayUISound
        UI_PlayUISound = function(id) played[#played + 1] = -id end
        send(go, "click")
        T.eq(table.concat(played, " "), "101 101", "the function found first stays")
        UI_PlayUISound = nil
        T.ok(keep ~= nil and sound ~= nil)
    end },
}
