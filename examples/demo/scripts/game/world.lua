-- The example's small world, from the scene bundle "scenes/world.ab" the build makes with
-- zor-bundle (examples/demo/art/world_scene.json): a camera with the culling manager, and parts on
-- five streaming levels that Zor.SceneLoadManager instances while they are in view and near enough.
-- Once the scene has settled the camera moves 60 units ahead; half a second later the parts in view
-- are counted again: some went back to the pool, one came in.
local log = require("game.log")

local world = { summary = { scene = "world", stages = {} } }

local STAGES = { "LastSceneUnloaded", "EmptySceneLoaded", "SceneAssetBundleLoaded", "SceneLoaded",
    "SceneDynamicLevelsLoaded", "SceneLoadFailed" }
local MOVE = Vector3.New(0, 5, 60)
local SETTLE_SECONDS = 0.5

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
        Engine.GameObject.Find("WorldCamera").transform.position = MOVE
        world.movedAt = Engine.Time.time
    end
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

function world.Update()
    if world.movedAt and not world.summary.afterMove and Engine.Time.time - world.movedAt >= SETTLE_SECONDS then
        world.summary.afterMove = PartsInView()
        log.Info("world: after the camera moved, parts in view: " .. table.concat(world.summary.afterMove, ", "))
    end
end

return world
