-- A game script's panel: opened, its button clicked, closed with its animation; the root, the
-- layers and the safe-area callback as scripts see them. Globals from the harness: step(n),
-- makePanel(name), clickOn(component), logged(level, text).
local T = require("testlib")

return {
    { "a panel opens, a click reaches the script and it closes with its animation", function()
        local panel = makePanel("LoginPanel")
        panel:Init()
        T.ok(panel.transform.parent == Zor.UIRoot.Instance():GetLayerRoot(Zor.PanelLayerEnum.UINormal), "attached")
        local opened, closed, clicks = 0, 0, 0
        panel.onActivateAnimComplete = Tween.TweenCallback(function() opened = opened + 1 end)
        panel.onDeactivateAnimComplete = Tween.TweenCallback(function() closed = closed + 1 end)
        panel:Activate()
        panel:ToTop()
        T.ok(panel:IsActive(), "open")
        T.eq(panel.sortingOrder, 50, "on top of its layer")
        T.eq(panel.panelLayerName, "UINormal", "layer name")
        step(3)
        T.eq(opened, 1, "open animation done")
        local button = panel:GetChildComponent("Root/OkBtn", "Button")
        T.ok(button ~= nil, "the button by type name")
        button.onClick:AddListener(function()
            clicks = clicks + 1
            panel:Deactivate()
        end)
        clickOn(button)
        T.eq(clicks, 1, "the click reached the script")
        T.ok(not panel:IsActive(), "closing")
        T.ok(panel.gameObject.activeSelf, "still visible while the close runs")
        step(1)
        T.eq(closed, 0, "the close takes its time")
        step(2)
        T.eq(closed, 1, "closed")
        T.ok(not panel.gameObject.activeSelf, "hidden")
        T.eq(panel.sortingOrder, 0, "its order is free again")
        T.eq(Zor.UIUtil.GetScale(panel.transform, "Root").x, 0, "Root scaled down")
        T.eq(panel:GetWidth("Root"), 400, "not resized")
    end },

    { "panel variables and the enum", function()
        local panel = makePanel("Shop")
        T.eq(panel.SAFE_AREA_PIXEL_CORRECTION, 15, "the correction")
        T.eq(panel.animType, 3, "ScaleFade by default")
        panel.animType = 1
        T.eq(panel._animType, 1, "one field")
        panel.panelLayer = Zor.PanelLayerEnum.UIFront
        T.ok(panel.panelLayer == Zor.PanelLayerEnum.UIFront, "layer")
        T.eq(panel.panelLayerName, "UIFront", "name")
        T.ok(panel.canvas ~= nil, "canvas")
        T.raises("read-only", function() panel.sortingOrder = 3 end)
        T.eq(Zor.PanelLayerEnum.IntToEnum(5), Zor.PanelLayerEnum.UIHud, "IntToEnum")
        panel.panelLayer = Zor.PanelLayerEnum.MaxUILayerNum
        T.ok(logged("error", "PanelBehaviour:Invalid Panel Layer 6, keeps UIFront"), "refused")
        T.eq(panel.panelLayerName, "UIFront", "kept")
        T.ok(tostring(panel):find("PanelBehaviour", 1, true), "__tostring")
        T.ok(panel == panel:GetChildComponent("", "PanelBehaviour"), "__eq")
    end },

    { "the safe-area callback a script sets", function()
        local root = Zor.UIRoot.Instance()
        T.ok(root ~= nil and root:GetCamera() ~= nil, "the root and its camera")
        T.ok(root.grayMaterial ~= nil, "gray material")
        local heard = 0
        root.onSafeAreaChangeCallback = Zor.UIRoot.OnSafeAreaChangeCallback(function() heard = heard + 1 end)
        T.eq(heard, 0, "not yet")
        root.onSafeAreaChangeCallback = nil
        T.ok(root:IsEnabled(), "camera on")
        root:SetEnabled(false)
        T.ok(not root:IsEnabled(), "camera off")
        root:SetEnabled(true)
        T.ok(root:GetBlurRenderTexture() ~= nil, "the blur's snapshot texture")
    end },
}
