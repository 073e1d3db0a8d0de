-- The example's art, from the bundles the build makes with zor-bundle (examples/demo/art): the
-- object template "Board" through the object loader and the atlas image "coin" through the image
-- loader. The loaders are components the game adds; both answer in a later frame through their
-- callbacks, and every reference taken is given back when the game ends.
local log = require("game.log")

local assets = { loaded = {} }

local BOARD = "Board@prefabs/board.ab"
local COIN = "coin@atlas/demo"

function assets.Load()
    local launcher = Engine.GameObject.Find("Launcher")
    -- Instances and the pool live under the launcher, which survives scene loads.
    launcher:AddComponent("Zor.ObjectLoadManager").root = launcher
    launcher:AddComponent("Zor.AsyncImageLoadManager")
    Zor.ObjectLoadManager.Instance():Load(BOARD, assets, Zor.ObjectLoadCallback(assets.OnBoard), "board")
    Zor.AsyncImageLoadManager.Instance():Load(COIN, Zor.AsyncImageLoadCallback(assets.OnCoin))
end

-- The template's instance; its own AsyncImage loads the image its template names.
function assets.OnBoard(self, board, assetId)
    if IsNull(board) then
        log.Error("the template " .. assetId .. " did not load")
        return
    end
    self.board = board
    local image = board:GetComponent("Zor.AsyncImage")
    self.loaded.template = board.name
    self.loaded.templateImage = image.imageId
    log.Info("template " .. assetId .. " loaded: " .. board.name .. " with its image " .. image.imageId)
end

-- Returns true: the game keeps the image until Release.
function assets.OnCoin(sprite, imageId, material)
    if IsNull(sprite) then
        log.Error("the image " .. imageId .. " did not load")
        return false
    end
    assets.coin = imageId
    assets.loaded.image = sprite.name
    log.Info("image " .. imageId .. " loaded: sprite " .. sprite.name .. " of the material " .. material.name)
    return true
end

function assets.Release()
    local objects = Zor.ObjectLoadManager.Instance()
    if assets.board and objects then
        objects:Unload(BOARD, assets.board)
        assets.board = nil
    end
    local images = Zor.AsyncImageLoadManager.Instance()
    if assets.coin and images then
        images:Unload(assets.coin)
        assets.coin = nil
    end
end

return assets
