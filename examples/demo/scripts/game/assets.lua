-- The example's art, from the bundles the build makes with zor-bundle (examples/demo/art): the
-- object templates "Board" and "Coin" through the object loader and the atlas image "coin" through
-- the image loader. The loaders are components the game adds; they answer in a later frame through
-- their callbacks, and every reference taken is given back when the game ends.
--
-- The coin template carries a baked animation, which the host plays by itself: its face spins a
-- turn a second and, after two seconds, fades out in one and is hidden. The game watches it
-- (Watch, every frame) to report the turns it saw and when the face went, and then plays it again,
-- as it does for each round's verdict (PlayCoin): the coin comes round again and again. It is a
-- world canvas that hovers before the map camera, low on the right of the world's part of the
-- screen.
local log = require("game.log")

local assets = { loaded = {} }

local BOARD = "Board@prefabs/board.ab"
local SPINNING_COIN = "Coin@prefabs/coin.ab"
local COIN = "coin@atlas/demo"
-- Where the coin hovers: a screen point (pixels), as far ahead of the camera as the camera is
-- high, so that it stays above the ground however far the map is zoomed; it is scaled with that
-- distance, so it keeps its size on the screen (half a unit at five units).
local COIN_X, COIN_Y = 840, 105

function assets.Load()
    local launcher = Engine.GameObject.Find("Launcher")
    -- Instances and the pool live under the launcher, which survives scene loads.
    launcher:AddComponent("Zor.ObjectLoadManager").root = launcher
    launcher:AddComponent("Zor.AsyncImageLoadManager")
    Zor.ObjectLoadManager.Instance():Load(BOARD, assets, Zor.ObjectLoadCallback(assets.OnBoard), "board")
    Zor.ObjectLoadManager.Instance():Load(SPINNING_COIN, assets, Zor.ObjectLoadCallback(assets.OnSpinningCoin), "coin")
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

-- The animated coin: its animation starts when the coin is shown.
function assets.OnSpinningCoin(self, coin, assetId)
    if IsNull(coin) then
        log.Error("the template " .. assetId .. " did not load")
        return
    end
    self.spinningCoin = coin
    coin:SetActive(true) -- the loader hands instances over inactive
    self.face = coin.transform:Find("Face")
    self.animation = { turns = 0, angle = 0, seconds = 0, plays = 1 }
    log.Info("template " .. assetId .. " loaded: " .. coin.name .. ", its animation playing")
end

-- Keeps the coin before the world camera, facing it.
local function PlaceCoin()
    local eye = Engine.GameObject.Find("WorldCamera")
    if not eye then
        return
    end
    local camera = eye:GetComponent("Camera")
    local ahead = math.max(eye.transform.position.y, 1)
    local coin = assets.spinningCoin.transform
    coin.position = camera:ScreenToWorldPoint(Vector3.New(COIN_X, COIN_Y, ahead))
    coin.rotation = eye.transform.rotation
    coin.localScale = Vector3.New(ahead / 5, ahead / 5, ahead / 5)
end

-- Plays the coin's animation again from the start; the game calls it for each round's verdict (a
-- coin for the round), so the last frame shows the coin.
function assets.PlayCoin()
    local a = assets.animation
    if not a or not assets.spinningCoin then
        return
    end
    a.plays = a.plays + 1
    a.angle = 0
    assets.spinningCoin:SetActive(false) -- enabling again plays from the start
    assets.spinningCoin:SetActive(true)
end

-- Follows the coin's face: a turn is counted each time its angle comes round past 360 degrees,
-- until the face is first hidden (the seconds count from the coin's arrival, over every play up to
-- then). A hidden face starts the animation again.
function assets.Watch(dt)
    local a = assets.animation
    if not a then
        return
    end
    PlaceCoin()
    if not assets.face.gameObject.activeSelf then
        if not a.hidden then
            a.hidden = true
            a.hiddenAfter = math.floor((a.seconds + dt) * 10 + 0.5) / 10
            log.Info(string.format("the coin spun %d turns, faded out and was hidden after %.1f seconds", a.turns,
                a.hiddenAfter))
        end
        assets.PlayCoin()
        return
    end
    if a.hidden then
        return
    end
    a.seconds = a.seconds + dt
    local angle = assets.face.localEulerAngles.y
    if angle < a.angle - 180 then
        a.turns = a.turns + 1
    end
    a.angle = angle
end

-- What the coin's animation did, for the summary.
function assets.CoinAnimation()
    local a = assets.animation
    if not a then
        return nil
    end
    return { turns = a.turns, hidden = a.hidden or false, hiddenAfter = a.hiddenAfter, plays = a.plays }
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
    if assets.spinningCoin and objects then
        objects:Unload(SPINNING_COIN, assets.spinningCoin)
        assets.spinningCoin = nil
        assets.face = nil
    end
    local images = Zor.AsyncImageLoadManager.Instance()
    if assets.coin and images then
        images:Unload(assets.coin)
        assets.coin = nil
    end
end

return assets
