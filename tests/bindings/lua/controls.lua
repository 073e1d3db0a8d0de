-- Engine.UI controls from scripts (harness: ControlWraps_test.cpp).
local T = require("testlib")
local UI = Engine.UI

return {
    {"a replayed click reaches a script listener until it is removed", function()
        local clicks = 0
        local f = function() clicks = clicks + 1 end
        local cb = Callbacks.Action(f)
        button.onClick:AddListener(cb)
        T.eq(button.onClick.runtimeListenerCount, 1, "one listener")
        click(50, 50)
        T.eq(clicks, 1, "clicked")
        click(500, 500)
        T.eq(clicks, 1, "a click elsewhere")
        button.onClick:RemoveListener(Callbacks.Action(f))
        T.eq(button.onClick.runtimeListenerCount, 0, "removed by the same function")
        click(50, 50)
        T.eq(clicks, 1, "no longer called")
        button.onClick:AddListener(cb)
        button.onClick:Invoke()
        T.eq(clicks, 2, "Invoke")
        local plain = 0
        local g = function() plain = plain + 1 end
        button.onClick:AddListener(g)
        button.onClick:Invoke()
        T.eq(plain, 1, "a plain function")
        button.onClick:RemoveListener(g)
        button.onClick:Invoke()
        T.eq(plain, 1, "removed by the same plain function")
        button.onClick:RemoveAllListeners()
        T.eq(button.onClick:GetPersistentEventCount(), 0, "no persistent calls")
        button.interactable = false
        T.eq(button:IsInteractable(), false, "not interactable")
    end},
    {"value events of toggles, sliders and scrollbars", function()
        local seen = {}
        toggle.onValueChanged:AddListener(Callbacks.Action_bool(function(on) seen[#seen + 1] = tostring(on) end))
        toggle.isOn = true
        toggle.isOn = true
        toggle:SetIsOnWithoutNotify(false)
        T.eq(table.concat(seen, ","), "true", "toggle events")
        slider.onValueChanged:AddListener(Callbacks.Action_float(function(v) seen[#seen + 1] = v end))
        slider.maxValue = 10
        slider.wholeNumbers = true
        slider.value = 3.6
        T.eq(slider.value, 4, "rounded")
        T.eq(seen[#seen], 4, "slider event")
        slider.direction = UI.Slider.Direction.TopToBottom
        T.eq(slider.direction, UI.Slider.Direction.TopToBottom, "direction")
        scrollbar.numberOfSteps = 3
        scrollbar.value = 0.7
        T.eq(scrollbar.value, 0.5, "stepped")
    end},
    {"input fields and drop-downs", function()
        local texts = {}
        field.onValueChanged:AddListener(Callbacks.Action_string(function(t) texts[#texts + 1] = t end))
        field.contentType = UI.InputField.ContentType.IntegerNumber
        field.text = "-1x2"
        T.eq(field.text, "-12", "validated")
        field:SetTextWithoutNotify("7")
        T.eq(table.concat(texts, ","), "-12", "one event")
        local picked = {}
        dropdown.onValueChanged:AddListener(Callbacks.Action_int(function(v) picked[#picked + 1] = v end))
        dropdown:AddOptions({"a", UI.Dropdown.OptionData.New("b"), "c"})
        local options = dropdown.options
        T.eq(#options, 3, "three options")
        T.eq(options[2].text, "b", "an option value")
        options[2].text = "changed"
        T.eq(dropdown.options[2].text, "b", "a copy")
        dropdown.value = 5
        T.eq(dropdown.value, 2, "clamped")
        dropdown.options = {"x"}
        T.eq(dropdown.value, 2, "kept until set")
        T.eq(picked[1], 2, "event")
        T.raises("OptionData, string or Sprite", function() dropdown:AddOptions({5}) end)
    end},
    {"an event of a destroyed control raises the nil-instance error", function()
        local event = button.onClick
        destroy(button)
        T.raises("attempt to index onClick on a nil value", function() event:AddListener(Callbacks.Action(function() end)) end)
        T.raises("attempt to index onClick on a nil value", function() event:Invoke() end)
    end},
}
