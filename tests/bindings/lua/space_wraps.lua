-- Rect transforms, canvases, groups, the scaler, the layout rebuilder and cameras from scripts.
-- Globals from the harness: canvas (an overlay Engine.Canvas on the rect canvasRect, 100 x 100
-- until the first canvas update), scaler (its CanvasScaler, scaling a 640 x 360 reference to the
-- 1280 x 720 screen), panel (the canvas's child rect, 100 x 100, with a vertical layout group over
-- the rows a and b), canvasGroup (the panel's group), camera (an orthographic Engine.Camera). The
-- cases run in order on the same objects.
local T = require("testlib")

local function near(actual, expected, what)
    if math.abs(actual - expected) > 1e-3 then
        error(string.format("%s: expected %s, got %s", what, tostring(expected), tostring(actual)), 2)
    end
end

local function vec2(v, x, y, what)
    near(v.x, x, what .. ".x")
    near(v.y, y, what .. ".y")
end

-- The panel back in the middle of the canvas, 100 x 100.
local function centrePanel()
    panel.anchorMin = Vector2.New(0.5, 0.5)
    panel.anchorMax = Vector2.New(0.5, 0.5)
    panel.pivot = Vector2.New(0.5, 0.5)
    panel.sizeDelta = Vector2.New(100, 100)
    panel.anchoredPosition = Vector2.New(0, 0)
end

return {
    { "anchors, pivot, offsets and the rect", function()
        local rt = panel
        rt.anchorMin = Vector2.New(0, 0)
        rt.anchorMax = Vector2.New(1, 0)
        rt.pivot = Vector2.New(0.5, 0)
        rt.sizeDelta = Vector2.New(-20, 50)
        rt.anchoredPosition = Vector2.New(0, 10)
        vec2(rt.offsetMin, 10, 10, "offsetMin")
        vec2(rt.offsetMax, -10, 60, "offsetMax")
        rt.offsetMin = Vector2.New(20, 10)
        vec2(rt.sizeDelta, -30, 50, "sizeDelta after offsetMin")
        vec2(rt.offsetMax, -10, 60, "offsetMax kept")
        -- the parent is 100 wide: the rect is 70 wide, from -35 around the pivot
        local r = rt.rect
        near(r.x, -35, "rect.x")
        near(r.width, 70, "rect.width")
        near(r.height, 50, "rect.height")
        rt:SetSizeWithCurrentAnchors(Engine.RectTransform.Axis.Vertical, 80)
        vec2(rt.sizeDelta, -30, 80, "sized vertically")
        rt:SetInsetAndSizeFromParentEdge(Engine.RectTransform.Edge.Left, 5, 40)
        vec2(rt.anchorMin, 0, 0, "anchorMin at the left")
        near(rt.anchoredPosition.x, 5 + 40 * 0.5, "anchoredPosition.x")
        local corners = rt:GetLocalCorners()
        T.eq(#corners, 4, "corner count")
        near(corners[1].x, -20, "bottom left x")
        near(corners[3].y, 80, "top right y")
        T.eq(#rt:GetWorldCorners(), 4, "world corners")
        rt:ForceUpdateRectTransforms()
        T.eq(Engine.RectTransform.Axis.IntToEnum(1), Engine.RectTransform.Axis.Vertical, "IntToEnum")
    end },

    { "the canvas update scales and drives the overlay canvas", function()
        T.eq(canvas.renderMode, Engine.RenderMode.ScreenSpaceOverlay, "renderMode")
        Engine.Canvas.ForceUpdateCanvases()
        near(canvas.scaleFactor, 2, "scaleFactor from the scaler")
        vec2(canvasRect.sizeDelta, 640, 360, "canvas size in its units")
        T.ok(canvas.isRootCanvas, "isRootCanvas")
        T.eq(canvas.rootCanvas, canvas, "rootCanvas")
        local px = canvas.pixelRect
        near(px.width, 1280, "pixelRect.width")
        T.eq(scaler.uiScaleMode, 1, "ScaleWithScreenSize")
        vec2(scaler.referenceResolution, 640, 360, "referenceResolution")
        scaler.matchWidthOrHeight = 1
        scaler.referenceResolution = Vector2.New(640, 720)
        Engine.Canvas.ForceUpdateCanvases()
        near(canvas.scaleFactor, 1, "matching the height")
    end },

    { "fields of canvases", function()
        canvas.sortingOrder = 3
        canvas.overrideSorting = true
        canvas.planeDistance = 12
        canvas.additionalShaderChannels = 9
        T.eq(canvas.sortingOrder, 3, "sortingOrder")
        T.ok(canvas.overrideSorting, "overrideSorting")
        T.eq(canvas.planeDistance, 12, "planeDistance")
        T.eq(canvas.additionalShaderChannels, 9, "additionalShaderChannels")
        T.eq(canvas.renderOrder, -1, "not drawn")
        canvas.worldCamera = camera
        T.eq(canvas.worldCamera, camera, "worldCamera")
        canvas.renderMode = Engine.RenderMode.WorldSpace
        T.eq(canvas.renderMode, Engine.RenderMode.WorldSpace, "renderMode")
        canvas.renderMode = Engine.RenderMode.IntToEnum(0)
        T.eq(canvas.renderMode, Engine.RenderMode.ScreenSpaceOverlay, "IntToEnum")
    end },

    { "the layout rebuilder lays out the list now", function()
        centrePanel()
        Engine.UI.LayoutRebuilder.ForceRebuildLayoutImmediate(panel)
        local a = panel:GetChild(0)
        local b = panel:GetChild(1)
        -- two children sharing the 100 x 100 panel (forced to expand both ways)
        vec2(a.sizeDelta, 100, 50, "a")
        vec2(b.sizeDelta, 100, 50, "b")
        near(a.anchoredPosition.y - b.anchoredPosition.y, 50, "b below a")
        Engine.UI.LayoutRebuilder.MarkLayoutForRebuild(panel)
    end },

    { "screen points into rectangles give two results", function()
        centrePanel()
        Engine.Canvas.ForceUpdateCanvases()
        local rt = panel
        local ok, local_ = Engine.RectTransformUtility.ScreenPointToLocalPointInRectangle(rt, Vector2.New(640, 360), nil)
        T.ok(ok, "hit")
        vec2(local_, 0, 0, "the screen centre is the panel's centre")
        local hit, world = Engine.RectTransformUtility.ScreenPointToWorldPointInRectangle(rt, Vector2.New(650, 360), nil)
        T.ok(hit, "world hit")
        near(world.x, 650, "world x")
        T.ok(Engine.RectTransformUtility.RectangleContainsScreenPoint(rt, Vector2.New(640, 360), nil), "contains")
        T.ok(not Engine.RectTransformUtility.RectangleContainsScreenPoint(rt, Vector2.New(10, 10), nil), "outside")
        local screen = Engine.RectTransformUtility.WorldToScreenPoint(nil, Vector3.New(3, 4, 5))
        vec2(screen, 3, 4, "no camera: the world point")
    end },

    { "canvas groups", function()
        canvasGroup.alpha = 0.25
        canvasGroup.interactable = false
        canvasGroup.blocksRaycasts = false
        canvasGroup.ignoreParentGroups = true
        T.eq(canvasGroup.alpha, 0.25, "alpha")
        T.ok(not canvasGroup.interactable, "interactable")
        T.ok(not canvasGroup.blocksRaycasts, "blocksRaycasts")
        T.ok(canvasGroup.ignoreParentGroups, "ignoreParentGroups")
    end },

    { "cameras", function()
        camera.orthographicSize = 360
        camera.depth = 2
        T.eq(camera.depth, 2, "depth")
        T.eq(camera.pixelWidth, 1280, "pixelWidth")
        T.eq(camera.pixelHeight, 720, "pixelHeight")
        near(camera.aspect, 1280 / 720, "aspect")
        camera.rect = Rect.New(0, 0, 0.5, 1)
        T.eq(camera.pixelWidth, 640, "half the width")
        local p = camera:WorldToScreenPoint(Vector3.New(0, 0, 10))
        vec2(p, 320, 360, "the camera's axis lands in the middle of its viewport")
        local back = camera:ScreenToWorldPoint(p)
        near(back.z, 10, "round trip z")
        local ray = camera:ScreenPointToRay(Vector2.New(320, 360))
        near(ray.direction.z, 1, "ray along the camera's forward axis")
        near(ray.origin.z, camera.nearClipPlane, "ray from the near plane")
        T.eq(Engine.Camera.main, nil, "no camera tagged MainCamera")
        local all = Engine.Camera.allCameras
        T.eq(#all, 1, "one camera")
        T.eq(all[1], camera, "the camera")
        T.eq(tostring(camera):find("camera") ~= nil, true, "tostring names the object")
    end },
}
