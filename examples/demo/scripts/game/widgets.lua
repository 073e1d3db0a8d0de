-- Small makers of UI objects for the example's screens: screen overlay canvases, rectangles with
-- components, and labels in the default font. Positions are from the parent's centre.
local widgets = {}

-- A screen overlay canvas that catches pointers (its own raycaster), drawn and hit above those of
-- a lower sorting order. It stays when the world's scene replaces the one the game started in.
function widgets.NewCanvas(name, sortingOrder)
    local root = Engine.GameObject.Create(name)
    Engine.Object.DontDestroyOnLoad(root)
    local rect = root:AddComponent("RectTransform")
    local canvas = root:AddComponent("Canvas")
    canvas.renderMode = Engine.RenderMode.ScreenSpaceOverlay
    canvas.sortingOrder = sortingOrder
    root:AddComponent("GraphicRaycaster")
    return rect, canvas
end

-- A new UI object under `parent`, centred on it at (x, y) with the size (w, h), with the
-- components named after the size (returned in that order after its rect transform).
function widgets.New(name, parent, x, y, w, h, ...)
    local go = Engine.GameObject.Create(name)
    local rect = go:AddComponent("RectTransform")
    rect:SetParent(parent, false)
    rect.anchoredPosition = Vector2.New(x, y)
    rect.sizeDelta = Vector2.New(w, h)
    local added = {}
    for i, type in ipairs({ ... }) do
        added[i] = go:AddComponent(type)
    end
    return rect, unpack(added)
end

-- A label that lets pointers through.
function widgets.NewText(name, parent, x, y, w, h, text, size)
    local _, label = widgets.New(name, parent, x, y, w, h, "Text")
    label.font = Engine.Font.GetDefault()
    label.fontSize = size
    label.alignment = Engine.TextAnchor.MiddleCenter
    label.color = Color.New(1, 1, 1, 1)
    label.raycastTarget = false
    label.text = text
    return label
end

return widgets
