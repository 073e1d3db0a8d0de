-- Image effects and small widgets from scripts: the members each class shows (write-only,
-- read-write and clamped), the QR code and radar chart members, and the path accessors with the
-- base form only where it exists. Globals from the harness: makePanel(name), step(n).
local T = require("testlib")

-- A new object under the panel's Root, named `name`.
local function NewChild(panel, name)
    local go = Engine.GameObject.Create(name)
    go:AddComponent("RectTransform"):SetParent(panel:Find("Root"), false)
    return go
end

return {
    { "UISpriteGray and UIImageBounce take their switches write-only", function()
        local panel = makePanel("Gray")
        local go = panel:Find("Root/OkBtn").gameObject
        local gray = go:AddComponent("UISpriteGray")
        gray.grayValue = 0.5
        gray.isApplyChildren = false
        gray.isGray = true
        T.raises("field or property 'isGray' does not exist in Zor.UISpriteGray",
            function() return gray.isGray end)
        step(1)
        local bounce = go:AddComponent("UIImageBounce")
        T.eq(bounce.cycleTime, 2, "cycleTime default")
        bounce.cycleTime = 4
        T.eq(bounce.cycleTime, 4, "cycleTime read-write")
        bounce.isApplyChildren = false
        bounce.isEnable = true
        bounce.isEnable = false
        T.raises("field or property 'isEnable' does not exist in Zor.UIImageBounce",
            function() return bounce.isEnable end)
        T.ok(tostring(bounce):find("UIImageBounce") ~= nil, "string conversion")
    end },

    { "UIImageDissolve keeps its values in range", function()
        local panel = makePanel("Dissolve")
        local dissolve = panel:Find("Root/OkBtn").gameObject:AddComponent("UIImageDissolve")
        T.eq(dissolve.dissolveIntensity, 0.5, "intensity default")
        T.eq(dissolve.dissolveValue, 2, "value default")
        dissolve.dissolveIntensity = 1.5
        dissolve.dissolveValue = -1
        T.eq(dissolve.dissolveIntensity, 1, "intensity clamped")
        T.eq(dissolve.dissolveValue, 0, "value clamped")
        T.eq(dissolve.dissolveTex, nil, "no texture")
        Zor.UIUtil.SetImageDissolveValue(panel.transform, "Root/OkBtn", 1.25)
        T.eq(Zor.UIUtil.GetImageDissolveValue(panel.transform, "Root/OkBtn"), 1.25, "by path")
        T.eq(Zor.UIUtil.GetImageDissolveValue(panel.transform, "Root/Title"), 1, "no dissolve there")
        T.eq(Zor.UIUtil.GetImageDissolveValue(panel.transform, "Root/Nothing"), 1, "no child")
        T.raises("field or property 'GetImageDissolveValue' does not exist",
            function() return panel.GetImageDissolveValue end)
    end },

    { "QRCodeImage's code by member and by path", function()
        local panel = makePanel("Qr")
        local go = NewChild(panel, "Code")
        go:AddComponent("RawImage")
        local qr = go:AddComponent("QRCodeImage")
        step(1)
        qr.code = "player Ann 12"
        T.eq(qr.code, "player Ann 12", "read back")
        T.ok(panel:GetQRCodeImage("Root/Code") == qr, "base form")
        T.ok(Zor.UIUtil.GetQRCodeImage(panel.transform, "Root/Code") == qr, "UIUtil form")
        panel:SetQRCodeImage("Root/Code", "玩家 12")
        T.eq(qr.code, "玩家 12", "set by path")
        T.eq(panel:GetQRCodeImage("Root/OkBtn"), nil, "no QR code there")
        T.eq(panel:GetQRCodeImage("Root/Nothing"), nil, "no child")
        panel:SetQRCodeImage("Root/Nothing", "ignored")
    end },

    { "UIRadarMap's spokes", function()
        local panel = makePanel("Radar")
        local radar = NewChild(panel, "Radar"):AddComponent("UIRadarMap")
        radar.itemCount = 4
        T.eq(radar.itemCount, 4, "count")
        radar.itemCount = 2
        T.eq(radar.itemCount, 3, "at least 3")
        radar:SetItemValue(1, 0.25)
        T.eq(radar:GetItemValue(1), 0.25, "value")
        T.eq(radar:GetItemValue(-1), 1, "outside: 1")
        radar:SetItemColor(0, Color.New(1, 0, 0, 1))
        T.eq(radar:GetItemColor(0).g, 0, "colour")
        T.eq(radar:GetItemColor(10).g, 1, "outside: white")
    end },
}
