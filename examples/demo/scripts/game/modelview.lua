-- A 3D model in the UI: a small cube of six coloured faces (a world-space canvas of images)
-- shown by a Zor.UIModelView in the screen's lower left corner. The view's two cameras draw the
-- cube into their render textures off screen; its raw image shows it over the UI, turning slowly.
-- UI images write no depth, so the faces are kept in draw order far to near from the cameras,
-- which sit at the origin of the model's parent (the view's model root).
local log = require("game.log")

local modelview = { summary = {} }

-- Degrees a second.
local TURN_SPEED = 40
-- The view's place on the screen (its lower left corner) and size, in pixels.
local X, Y, W, H = 20, 20, 320, 180

local view
local faces = {}
local yaw = 30

-- A new UI object under `parent`, centred on it at (x, y) with the size (w, h).
local function NewRect(name, parent, x, y, w, h)
    local go = Engine.GameObject.Create(name)
    local rect = go:AddComponent("RectTransform")
    if parent then
        rect:SetParent(parent, false)
    end
    rect.anchoredPosition = Vector2.New(x, y)
    rect.sizeDelta = Vector2.New(w, h)
    return rect
end

-- The cube: 100 x 100 units a face around its centre, drawn by its own world-space canvas.
local FACES = {
    { "Front", Vector3.New(0, 0, -50), Vector3.New(0, 0, 0), Color.New(0.95, 0.75, 0.2, 1) },
    { "Back", Vector3.New(0, 0, 50), Vector3.New(0, 180, 0), Color.New(0.2, 0.5, 0.95, 1) },
    { "Left", Vector3.New(-50, 0, 0), Vector3.New(0, 90, 0), Color.New(0.9, 0.3, 0.3, 1) },
    { "Right", Vector3.New(50, 0, 0), Vector3.New(0, -90, 0), Color.New(0.3, 0.8, 0.4, 1) },
    { "Top", Vector3.New(0, 50, 0), Vector3.New(90, 0, 0), Color.New(0.95, 0.95, 0.95, 1) },
    { "Bottom", Vector3.New(0, -50, 0), Vector3.New(-90, 0, 0), Color.New(0.5, 0.3, 0.7, 1) },
}

local function NewCube()
    local cube = NewRect("Cube", nil, 0, 0, 100, 100)
    local canvas = cube.gameObject:AddComponent("Canvas")
    canvas.renderMode = Engine.RenderMode.WorldSpace
    for _, face in ipairs(FACES) do
        local rect = NewRect(face[1], cube, 0, 0, 100, 100)
        rect.localPosition = face[2]
        rect.localEulerAngles = face[3]
        local image = rect.gameObject:AddComponent("Image")
        image.color = face[4]
        image.raycastTarget = false
        faces[#faces + 1] = rect
    end
    return cube.gameObject
end

function modelview.Open()
    local root = Engine.GameObject.Create("ModelViewPanel")
    Engine.Object.DontDestroyOnLoad(root)
    root:AddComponent("RectTransform")
    root:AddComponent("Canvas").renderMode = Engine.RenderMode.ScreenSpaceOverlay
    local frame = NewRect("Frame", root.transform, 0, 0, W, H)
    frame.anchorMin = Vector2.New(0, 0)
    frame.anchorMax = Vector2.New(0, 0)
    frame.pivot = Vector2.New(0, 0)
    frame.anchoredPosition = Vector2.New(X, Y)
    local back = frame.gameObject:AddComponent("Image")
    back.color = Color.New(0.1, 0.12, 0.2, 0.85)
    back.raycastTarget = false
    local shown = NewRect("Model", frame, W / 2, H / 2, W - 8, H - 8)
    shown.anchorMin = Vector2.New(0, 0)
    shown.anchorMax = Vector2.New(0, 0)
    shown.anchoredPosition = Vector2.New(W / 2, H / 2)
    shown.gameObject:AddComponent("RawImage").raycastTarget = false
    view = shown.gameObject:AddComponent("Zor.UIModelView")
    view.modelName = "Cube"
    view.scale = 0.01
    view.offset = Vector3.New(0, 0, 4)
    view.angles = Vector3.New(25, yaw, 0)
    view.model = NewCube()
    local texture = shown.gameObject:GetComponent("RawImage").texture
    modelview.summary = { model = view.model.name, texture = texture.width .. "x" .. texture.height }
    log.Info("model view: a cube in a " .. modelview.summary.texture .. " render texture, turning "
        .. TURN_SPEED .. " degrees a second")
end

-- The faces far to near from the cameras, the farthest first among the cube's children.
local function SortFaces()
    local eye = view.model.transform.parent.position
    local order = {}
    for i, rect in ipairs(faces) do
        local p = rect.position
        local dx, dy, dz = p.x - eye.x, p.y - eye.y, p.z - eye.z
        order[i] = { rect = rect, distance = dx * dx + dy * dy + dz * dz }
    end
    table.sort(order, function(a, b) return a.distance > b.distance end)
    for _, entry in ipairs(order) do
        entry.rect:SetAsLastSibling()
    end
end

function modelview.Update(dt)
    if not view then
        return
    end
    yaw = (yaw + TURN_SPEED * dt) % 360
    view.angles = Vector3.New(25, yaw, 0)
    SortFaces()
    modelview.summary.turned = (modelview.summary.turned or 0) + TURN_SPEED * dt
end

return modelview
