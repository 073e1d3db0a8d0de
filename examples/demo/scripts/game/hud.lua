-- The world HUD over the example's world: the HUD sprite atlas "hud@atlas/hud.ab" (the build makes
-- it with zor-bundle from examples/demo/art/hud_atlas.json) loaded through Zor.HudSpriteManager, a
-- name plate over the scene's signpost (the player's name as an outlined Zor.HudTextMesh over a
-- bar of two Zor.HudImageMesh quads, the front one filled by the rounds played) and a
-- Zor.WorldTileMesh tile overlay on the ground beside the signpost with a few coloured tiles.
-- Everything waits for the atlas and the world's scene; once both are there it is built, and the
-- bar follows the rounds.
local log = require("game.log")

local hud = { summary = {} }

local ATLAS = "hud@atlas/hud.ab"
-- The plate sits this high above the signpost's origin; a HUD unit is a pixel of a 720-pixel-high
-- screen at the signpost's distance from the camera's start.
local PLATE_HEIGHT = 2.4
local SCREEN_HEIGHT = 720
local BAR_HEIGHT = 8
local NAME_SIZE = 28
-- The overlay: tiles of 2 units; tile 0's corner lies on the ground 6 to the right of the signpost
-- and 2 behind it, and the grid runs to the left and towards the camera, so the coloured tiles lie
-- at the signpost's foot.
local TILE_SCALE = 0.2
local TILE_CORNER = Vector3.New(6, 0, 2)
local GROUND_HEIGHT = 0.05
-- Tile index (column + 100 * row, counted from the corner) and its sprite "tile_<value>".
local TILES = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 100, 4 }, { 101, 5 }, { 102, 6 }, { 201, 7 } }
-- Sorting orders within a level (HudMeshRenderOrder): the bar's back, the text, the bar's fill.
local BACK_IMAGE, TEXT, FRONT_IMAGE = 0, 2, 3

local parts = {}

local function AtlasLoaded()
    return parts.manager:FindSpriteInfo("bar_fill").widthInPixel > 1
end

local function NewElement(name, parent, type, x, y)
    local go = Engine.GameObject.Create(name)
    go.transform:SetParent(parent, false)
    go.transform.localPosition = Vector3.New(x, y, 0)
    return go:AddComponent(type)
end

local function BuildNamePlate(signpost, name)
    local camera = Engine.GameObject.Find("WorldCamera"):GetComponent("Camera")
    local depth = Vector3.Distance(signpost.transform.position, camera.transform.position)
    local unit = depth * 2 * math.tan(math.rad(camera.fieldOfView) / 2) / SCREEN_HEIGHT
    local root = Engine.GameObject.Create("NamePlate")
    root.transform:SetParent(signpost.transform, false)
    root.transform.localPosition = Vector3.New(0, PLATE_HEIGHT, 0)
    root.transform.localScale = Vector3.New(unit, unit, unit)

    local text = NewElement("Name", root.transform, "Zor.HudTextMesh", 0, BAR_HEIGHT / 2 + 2)
    text.font = Engine.Font.GetDefault()
    text.fontSize = NAME_SIZE
    text.pivot = Vector2.New(0.5, 0)
    text.color = Color.New(1, 0.95, 0.6, 1)
    text.outlineColor = Color.New(0.1, 0.1, 0.1, 1)
    text.outlineDistance = 1.5
    text.renderOrder = TEXT
    text.text = name

    local back = NewElement("BarBack", root.transform, "Zor.HudImageMesh", 0, 0)
    back.spriteName = "bar_back"
    back.height = BAR_HEIGHT
    back.renderOrder = BACK_IMAGE
    local fill = NewElement("BarFill", root.transform, "Zor.HudImageMesh", 0, 0)
    fill.spriteName = "bar_fill"
    fill.height = BAR_HEIGHT
    fill.renderOrder = FRONT_IMAGE
    fill.percent = 0
    parts.text, parts.fill = text, fill
end

local function BuildTiles(signpost)
    local go = Engine.GameObject.Create("HudTiles")
    local at = signpost.transform.position + TILE_CORNER
    go.transform.position = Vector3.New(at.x, GROUND_HEIGHT, at.z)
    go.transform.eulerAngles = Vector3.New(90, 180, 0)
    go.transform.localScale = Vector3.New(TILE_SCALE, TILE_SCALE, TILE_SCALE)
    local tiles = go:AddComponent("Zor.WorldTileMesh")
    for _, t in ipairs(TILES) do
        tiles:SetTileValue(t[1], t[2])
    end
    parts.tiles = tiles
end

-- Loads the atlas; the plate and the tiles follow once it and the world's signpost are there.
function hud.Start(playerName)
    hud.summary.player = playerName
    local keeper = Engine.GameObject.Create("Hud")
    Engine.Object.DontDestroyOnLoad(keeper)
    parts.manager = keeper:AddComponent("Zor.HudSpriteManager")
    parts.manager:LoadSpriteInfos(ATLAS)
    log.Info("hud: loading the HUD atlas " .. ATLAS)
end

-- `done` of `rounds` rounds played so far fill the bar.
function hud.Update(done, rounds)
    if not parts.manager then
        return
    end
    if not parts.fill then
        if not AtlasLoaded() then
            return
        end
        local signpost = Engine.GameObject.Find("Signpost")
        if not signpost then
            return
        end
        if not hud.summary.atlas then
            hud.summary.atlas = ATLAS
            log.Info("hud: atlas " .. ATLAS .. " loaded, sprite bar_fill "
                .. parts.manager:FindSpriteInfo("bar_fill").widthInPixel .. " x "
                .. parts.manager:FindSpriteInfo("bar_fill").heightInPixel)
        end
        BuildNamePlate(signpost, hud.summary.player)
        BuildTiles(signpost)
        hud.summary.namePlate = parts.text.text
        hud.summary.tiles = #TILES
        log.Info("hud: name plate \"" .. parts.text.text .. "\" over the signpost, " .. #TILES
            .. " coloured tiles beside it")
    end
    if rounds > 0 and done ~= hud.summary.roundsShown then
        parts.fill.percent = done / rounds
        hud.summary.roundsShown = done
        log.Info(string.format("hud: the bar shows %d of %d rounds", done, rounds))
    end
end

return hud
