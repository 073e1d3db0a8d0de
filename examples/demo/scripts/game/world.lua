-- The example's small world, from the scene bundle "scenes/world.ab" the build makes with
-- zor-bundle (examples/demo/art/world_scene.json): a camera with the culling manager, and parts on
-- five streaming levels that Zor.SceneLoadManager instances while they are in view and near enough.
-- The camera is a map camera (Zor.MainCameraController, with pan and zoom by touch and mouse, and
-- Zor.ScreenPickManager for taps on the world). Once the scene has settled the script picks the
-- signpost in front of the camera (its listener logs the pick and tells the script), then pans the
-- focus point 50 units ahead and zooms in a little, which brings the camera 60 units ahead; half a
-- second later the parts in view are counted again: some went back to the pool, one came in.
local log = require("game.log")

local world = { summary = { scene = "world", stages = {} } }

local STAGES = { "LastSceneUnloaded", "EmptySceneLoaded", "SceneAssetBundleLoaded", "SceneLoaded",
    "SceneDynamicLevelsLoaded", "SceneLoadFailed" }
-- The camera starts at (0, 5, 0): focus point (0, 0, 50), offset (0, 5, -50); the pan and the zoom
-- bring it to (0, 4, 60).
local PAN = Vector3.New(0, 0, 100)
local ZOOM = Vector3.New(0, 4, -40)
local CAMERA_END = Vector3.New(0, 4, 60)
local SETTLE_SECONDS = 0.5
-- The controller eases a fraction of the way each frame, so on a slow machine the camera arrives
-- later in seconds: the parts are read once it is there (and the culling has seen it there), or
-- after this long at the most.
local ARRIVAL_SECONDS = 10

local function StageName(e)
    for _, name in ipairs(STAGES) do
        if e == Zor.SceneLoadEvent[name] then
            return name
        end
    end
    return tostring(e)
end

-- The names of the active parts under the scene's "props", sorted.
local function PartsInView()
    local props = Engine.GameObject.Find("scene_root/props")
    local names = {}
    for i = 0, props.transform.childCount - 1 do
        local part = props.transform:GetChild(i).gameObject
        if part.activeSelf then
            names[#names + 1] = (string.gsub(part.name, "%(Clone%)$", ""))
        end
    end
    table.sort(names)
    return names
end

function world.OnStage(e)
    local name = StageName(e)
    world.summary.stages[#world.summary.stages + 1] = name
    if name == "SceneLoadFailed" then
        log.Error("world: the scene " .. world.summary.scene .. " did not load")
    elseif name == "SceneDynamicLevelsLoaded" then
        world.summary.inView = PartsInView()
        log.Info("world: scene " .. world.summary.scene .. " loaded, parts in view: "
            .. table.concat(world.summary.inView, ", "))
        world.Pick()
        world.MoveCamera()
        world.movedAt = Engine.Time.time
    end
end

-- The signpost's listener hears its pick (a tap on it through Zor.ScreenPickManager, or this
-- script's call) with the point.
function world.Pick()
    local listener = Engine.GameObject.Find("Signpost"):GetComponent("Zor.ScreenPickListener")
    listener.onPickCallback = Zor.OnPickCallback(function(point)
        world.summary.picked = "Signpost at " .. tostring(point)
        log.Info("world: picked " .. world.summary.picked)
    end)
    listener:OnPick(listener.transform.position)
end

-- The scripted pan and zoom; the controller eases the camera there and reports both changes.
function world.MoveCamera()
    local map = Engine.GameObject.Find("WorldCamera"):GetComponent("Zor.MainCameraController")
    map.onCameraPositionChangeCallback = Zor.MainCameraController.OnCameraPositionChangeCallback(function(pos)
        world.summary.focusPoint = tostring(pos)
        log.Info("world: the camera pans to " .. tostring(pos))
    end)
    map.onCameraScaleChangeCallback = Zor.MainCameraController.OnCameraScaleChangeCallback(function(dis)
        world.summary.focusDistance = tostring(dis)
        log.Info("world: the camera zooms to " .. tostring(dis))
    end)
    map:SetFocusPoint(PAN)
    map.focusDistance = ZOOM
end

function world.OnProgress(p)
    world.summary.progress = p
end

function world.Start()
    local launcher = Engine.GameObject.Find("Launcher")
    local loader = launcher:AddComponent("Zor.SceneLoadManager")
    loader.onSceneLoadedEventCallback = Zor.SceneLoadManager.OnSceneLoadedEventCallback(world.OnStage)
    loader.onSceneLoadProgressCallback = Zor.SceneLoadManager.OnSceneLoadProgressCallback(world.OnProgress)
    loader:StartLoadScene(world.summary.scene)
end

local function CameraArrived()
    local map = Engine.GameObject.Find("WorldCamera"):GetComponent("Zor.MainCameraController")
    local p = map.mainCamera.transform.position
    local dx, dy, dz = p.x - CAMERA_END.x, p.y - CAMERA_END.y, p.z - CAMERA_END.z
    return dx * dx + dy * dy + dz * dz < 0.01
end

function world.Update()
    if not world.movedAt or world.summary.afterMove then
        return
    end
    local waited = Engine.Time.time - world.movedAt
    if CameraArrived() then
        world.framesArrived = (world.framesArrived or 0) + 1
    end
    if (waited >= SETTLE_SECONDS and (world.framesArrived or 0) >= 2) or waited >= ARRIVAL_SECONDS then
        world.summary.afterMove = PartsInView()
        log.Info("world: after the camera moved, parts in view: " .. table.concat(world.summary.afterMove, ", "))
    end
end

return world
