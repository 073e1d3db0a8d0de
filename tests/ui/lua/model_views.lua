-- Models in the UI and the host widgets' path accessors from scripts: the classes' properties, the
-- drag handler, and which path operations the module base has. Globals from the harness:
-- makePanel(name), step(n).
local T = require("testlib")

local function Child(parent, name, ...)
    local go = Engine.GameObject.Create(name)
    go:AddComponent("RectTransform"):SetParent(parent, false)
    local added = {}
    for i, type in ipairs({ ... }) do
        added[i] = go:AddComponent(type)
    end
    return unpack(added)
end

local function Absent(object, member)
    local ok, value = pcall(function() return object[member] end)
    return not ok or value == nil
end

return {
    { "a model view's properties and its drag", function()
        local panel = makePanel("Models")
        local root = panel.transform:Find("Root")
        local _, view = Child(root, "View", "RawImage", "Zor.UIModelView")
        T.eq(view.modelName, "UIModel", "default name")
        T.eq(view.cameraFieldOfView, 25, "field of view")
        T.ok(math.abs(view.offset.z - 3.73) < 1e-5, "offset")
        local model = Engine.GameObject.Create("Hero")
        view.model = model
        T.eq(model.name, "UIModel", "named")
        view.modelName = "Knight"
        T.eq(model.name, "Knight", "renamed at once")
        view.grayValue = 2
        T.eq(view.grayValue, 1, "kept in 0..1")
        local drag = Engine.EventSystems.PointerEventData.New(nil)
        drag.delta = Vector2.New(30, 0)
        view:OnDrag(drag)
        T.eq(view.angles.y, 150, "30 pixels turn it 30 degrees")
        view.enableRotate = false
        view:OnDrag(drag)
        T.eq(view.angles.y, 150, "rotation off")
        T.ok(panel:GetUIModelView("Root/View") == view, "the base form finds it")
        T.ok(Zor.UIUtil.GetUIModelView(panel.transform, "Root/View") == view, "UIUtil form")
    end },

    { "renderers, viewports and effect containers", function()
        local panel = makePanel("Effects")
        local root = panel.transform:Find("Root")
        local holder = Child(root, "Holder", "Zor.UIModelRenderer")
        T.eq(holder.sortingOrderOffset, 1, "offset")
        holder.modelScale = 2
        holder.scaleScale = Vector3.New(1, 2, 1)
        T.eq(holder.scaleScale.y, 2, "scale of the scale")
        holder:SetClipRect(Rect.New(0, 0, 10, 10), true)
        holder:OnPanelSortingOrderChanged()
        local viewport = Child(root, "Viewport", "Zor.UIModelViewport")
        T.eq(viewport.cameraDepth, 11, "camera depth")
        viewport.cameraDepth = 12
        T.eq(viewport.cameraDepth, 12, "stored")
        local effect = Child(root, "Effect", "Zor.UIEffectContainer")
        T.eq(effect.assetId, "", "no effect")
        T.eq(effect.sortingOrderOffset, 1, "a model renderer's members")
        T.eq(panel:GetUIEffect("Root/Effect"), effect, "found by path")
        T.eq(panel:GetUIEffect("Root/Holder"), nil, "a plain model renderer is no effect container")
    end },

    { "the module base has the forms the family gives it", function()
        local panel = makePanel("Forms")
        for _, name in ipairs({ "SetAsyncImage", "GetItemList", "GetUrlImage", "SetUrlImage", "GetUIModelView",
            "GetUIEffect", "SetUIEffect", "GetDragItem", "GetDragType", "SetDragType", "GetDragIndex",
            "SetDragIndex" }) do
            T.ok(not Absent(panel, name), name .. " on the module base")
            T.ok(not Absent(Zor.UIUtil, name), name .. " on UIUtil")
        end
        for _, name in ipairs({ "GetScrollList", "SetSubCanvasSortingOrderOffset",
            "GetSubCanvasSortingOrderOffset" }) do
            T.ok(Absent(panel, name), name .. " has no module base form")
            T.ok(not Absent(Zor.UIUtil, name), name .. " on UIUtil")
        end
        local drag = Child(panel.transform:Find("Root"), "Drag", "Zor.UIDragItem")
        T.eq(panel:GetDragType("Root/Drag"), -1, "unset")
        panel:SetDragType("Root/Drag", 3)
        Zor.UIUtil.SetDragIndex(panel.transform, "Root/Drag", 5)
        T.eq(drag.dragType, 3, "set through the base form")
        T.eq(panel:GetDragIndex("Root/Drag"), 5, "set through UIUtil")
        T.eq(panel:GetDragType("Root/Nothing"), -1, "missing child")
        T.eq(Zor.UIUtil.GetSubCanvasSortingOrderOffset(panel.transform, "Root/Drag"), 0, "no sub-canvas")
        T.eq(Zor.UIUtil.GetScrollList(nil, "Root"), nil, "no start")
    end },
}
