-- The example's small world, from the scene bundle "scenes/world.ab" the build makes with
-- zor-bundle (examples/demo/art/world_scene.json): a camera with the culling manager, the ground,
-- a signpost, and parts on five streaming levels that Zor.SceneLoadManager instances while they
-- are in view and near enough. The camera is a map camera (Zor.MainCameraController, with pan and
-- zoom by touch and mouse, and Zor.ScreenPickManager for taps on the world). Once the scene has
-- settled the script picks the signpost in front of the camera (its listener logs the pick and
-- tells the script) and leaves the camera to the player: a drag pans it, the wheel zooms it (the
-- player's input file drags it ahead and back and wheels it out). Each time the input has moved it
-- and it has come to rest, the parts in view are read again. When no
-- input has moved it by INPUT_SECONDS of play, the script moves it instead: it pans the focus point
-- 50 units ahead and zooms in a little, which brings the camera 60 units ahead; once it has
-- arrived the parts in view are counted again: some went back to the pool, one came in.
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
-- The input file drags and wheels the map from its second second on, but the first round's hint
-- covers the screen and holds every press back until the round's guess (2 seconds at the most); a
-- game without input gets the scripted move once this much engine time has gone by (and a while
-- after the load).
local INPUT_SECONDS = 7
-- The file drags once a second, so a scene that loads late still sees a drag in this time.
local INPUT_AFTER_LOAD = 1.5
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
        world.Follow()
        world.loadedAt = Engine.Time.time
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

local function MapCamera()
    return Engine.GameObject.Find("WorldCamera"):GetComponent("Zor.MainCameraController")
end

-- Hears every change of the map camera's goal: the input's (a drag, the wheel) while the script
-- has not moved it, else the script's own.
function world.Follow()
    local map = MapCamera()
    world.lastPoint, world.lastDistance = tostring(map:GetFocusPoint()), tostring(map:GetFocusDistance())
    map.onCameraPositionChangeCallback = Zor.MainCameraController.OnCameraPositionChangeCallback(function(pos)
        world.OnCameraChange("focusPoint", tostring(pos), "pans")
    end)
    map.onCameraScaleChangeCallback = Zor.MainCameraController.OnCameraScaleChangeCallback(function(dis)
        world.OnCameraChange("focusDistance", tostring(dis), "zooms")
    end)
end

-- `count` is "pans" or "zooms"; the input's counts are the frames in which it changed the goal.
function world.OnCameraChange(field, value, count)
    local last = field == "focusPoint" and "lastPoint" or "lastDistance"
    if world[last] == value then
        return -- a press without a move sets the same goal again
    end
    world[last] = value
    world.summary[field] = value
    if world.summary.moved == "script" then
        log.Info("world: the camera " .. count .. " to " .. value)
        return
    end
    if not world.summary.moved then
        world.summary.moved = "input"
        world.summary.input = { pans = 0, zooms = 0 }
        log.Info("world: the input moves the camera")
    end
    world.summary.input[count] = world.summary.input[count] + 1
    world.changedAt = Engine.Time.time
    world.settled = false
end

-- The scripted pan and zoom when no input came; the controller eases the camera there and
-- reports both changes.
function world.MoveCamera()
    log.Info("world: no input moved the camera; the script moves it")
    world.summary.moved = "script"
    local map = MapCamera()
    map:SetFocusPoint(PAN)
    map.focusDistance = ZOOM
    world.movedAt = Engine.Time.time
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

-- The camera is within `reach` of the controller's goal.
local function CameraAt(goal, reach)
    local p = MapCamera().mainCamera.transform.position
    local dx, dy, dz = p.x - goal.x, p.y - goal.y, p.z - goal.z
    return dx * dx + dy * dy + dz * dz < reach * reach
end

local function MapGoal()
    local map = MapCamera()
    local f, d = map:GetFocusPoint(), map:GetFocusDistance()
    return Vector3.New(f.x + d.x, f.y + d.y, f.z + d.z)
end

-- After the scripted move: the parts once the camera has arrived, or after ARRIVAL_SECONDS.
local function AfterScriptedMove()
    if world.summary.afterMove then
        return
    end
    local waited = Engine.Time.time - world.movedAt
    if CameraAt(CAMERA_END, 0.1) then
        world.framesArrived = (world.framesArrived or 0) + 1
    end
    if (waited >= SETTLE_SECONDS and (world.framesArrived or 0) >= 2) or waited >= ARRIVAL_SECONDS then
        world.summary.afterMove = PartsInView()
        log.Info("world: after the camera moved, parts in view: " .. table.concat(world.summary.afterMove, ", "))
    end
end

-- After the input: the parts each time the camera has come to rest, SETTLE_SECONDS after the last
-- change, within a unit of its goal (the easing's last stretch changes no part in view).
local function AfterInput()
    if world.settled or Engine.Time.time - world.changedAt < SETTLE_SECONDS or not CameraAt(MapGoal(), 1) then
        return
    end
    world.settled = true
    world.summary.afterMove = PartsInView()
    log.Info("world: the input moved the camera to " .. (world.summary.focusPoint or "its focus point unchanged")
        .. ", " .. (world.summary.focusDistance or "its offset unchanged") .. "; parts in view: "
        .. table.concat(world.summary.afterMove, ", "))
end

function world.Update()
    if not world.loadedAt then
        return
    end
    if world.summary.moved == "script" then
        AfterScriptedMove()
    elseif world.summary.moved == "input" then
        AfterInput()
    elseif Engine.Time.time >= INPUT_SECONDS and Engine.Time.time - world.loadedAt >= INPUT_AFTER_LOAD then
        world.MoveCamera()
    end
end

return world
