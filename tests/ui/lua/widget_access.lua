-- Widgets reached by path from scripts: both forms, the overloads chosen by argument count and
-- type, the generated errors, the drop-down options from a script array and the layer names.
-- Globals from the harness: makePanel(name), step(n).
local T = require("testlib")

return {
    { "SetColor by argument count", function()
        local panel = makePanel("Colors")
        panel:SetColor("Root/OkBtn", 1, 0, 0)
        T.eq(panel:GetColor("Root/OkBtn").a, 1, "three values: alpha 1")
        panel:SetColor("Root/OkBtn", 1, 0, 0, 0.5)
        T.eq(panel:GetColor("Root/OkBtn").a, 0.5, "four values")
        panel:SetColor("Root/OkBtn", Color.New(0, 1, 0, 0.25))
        T.eq(panel:GetColor("Root/OkBtn").g, 1, "a colour")
        T.raises("invalid arguments to method: Zor.UIModuleBase.SetColor",
            function() panel:SetColor("Root/OkBtn", 1, 0) end)
        Zor.UIUtil.SetColor(panel.transform, "Root/Title", 0, 0, 1)
        T.eq(Zor.UIUtil.GetColor(panel.transform, "Root/Title").b, 1, "UIUtil form")
        T.raises("invalid arguments to method: Zor.UIUtil.SetColor",
            function() Zor.UIUtil.SetColor(panel.transform, "Root/Title") end)
    end },

    { "GetChildComponent by type name and by type", function()
        local panel = makePanel("Types")
        local byName = panel:GetChildComponent("Root/Title", "Text")
        T.ok(byName ~= nil, "by name")
        T.ok(panel:GetChildComponent("Root/Title", Engine.UI.Text) == byName, "by type object")
        T.eq(panel:GetChildComponent("Root/Title", "Button"), nil, "none of that type")
        T.eq(Zor.UIUtil.GetChildComponent(nil, "Root/Title", "Text"), nil, "no start")
        T.raises("invalid arguments to method: Zor.UIModuleBase.GetChildComponent",
            function() panel:GetChildComponent("Root/Title", {}) end)
    end },

    { "the family's defaults for missing widgets", function()
        local panel = makePanel("Missing")
        T.eq(panel:GetText("Root/Nothing"), "", "GetText")
        T.eq(panel:GetImage("Root/Nothing"), nil, "GetImage")
        T.eq(panel:GetImageFillAmount("Root/Nothing"), 1, "GetImageFillAmount")
        T.eq(panel:IsToggled("Root/Title"), false, "no toggle there")
        T.eq(panel:GetSliderValue("Nothing"), 0, "GetSliderValue")
        T.eq(panel:Find("Nothing"), nil, "Find")
        T.eq(Zor.UIUtil.GetScale(panel.transform, "Nothing").x, 0, "GetScale")
        local v = Zor.UIUtil.GetScrollRectValue(panel.transform, "Nothing")
        T.eq(v.x + v.y, 0, "GetScrollRectValue")
        panel:SetText("Root/Nothing", "x")
        T.eq(panel:GetText("Root/Title"), "", "nothing changed")
    end },

    { "texts, toggles and children", function()
        local panel = makePanel("Texts")
        panel:SetText("Root/Title", "开始游戏")
        T.eq(panel:GetText("Root/Title"), "开始游戏", "text")
        panel:SetToggled("Root/Sound", true)
        T.ok(panel:IsToggled("Root/Sound"), "toggle")
        panel:SetChildActive("Root/Sound", false)
        T.eq(panel:IsChildActive("Root/Sound"), false, "hidden")
        T.ok(panel:FindChild("Root/Sound") == panel:Find("Root/Sound"), "Find is FindChild")
        local util = Zor.UIUtil.New()
        T.ok(tostring(util):find("UIUtil", 1, true), "an instance for scripts that make one")
    end },

    { "drop-down options from a script array", function()
        local panel = makePanel("Servers")
        Zor.UIUtil.SetDropdownOptions(panel.transform, "Root/Server", { "a", "b", "c", 5 })
        local dropdown = panel:GetChildComponent("Root/Server", "Dropdown")
        T.eq(dropdownCount(dropdown), 4, "four options")
        T.eq(dropdownText(dropdown, 4), "", "the number is an empty option")
        T.eq(dropdownText(dropdown, 1), "a", "in order")
    end },

    { "layer names", function()
        T.eq(Zor.UIUtil.NameToLayer("UIHud"), 5, "UIHud")
        T.eq(Zor.UIUtil.NameToLayer("uihud"), 6, "exact")
        T.eq(Zor.UIUtil.NameToLayer("UIOverLay"), 4, "capital L")
    end },
}
