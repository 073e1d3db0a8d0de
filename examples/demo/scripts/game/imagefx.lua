-- The image effects corner (right of the screen, 960..1260 x 200..520): a "locked bonus" tile grayed
-- by Zor.UISpriteGray as a disabled control would be, and a Zor.QRCodeImage that shows the game's
-- summary (player, points, round) as a QR code, drawn again after every round.
local log = require("game.log")
local widgets = require("game.widgets")

local imagefx = { summary = { gray = false, code = "" } }

local parts = {}

local NewWidget = widgets.New

local function Code(player, points, round)
    return string.format("zor-demo player=%s points=%d round=%d", player, points, round)
end

-- Builds the corner; the QR code starts with the player and no points.
function imagefx.Open(player)
    local root = Engine.GameObject.Create("ImageFx")
    Engine.Object.DontDestroyOnLoad(root)
    local canvasRect = root:AddComponent("RectTransform")
    local canvas = root:AddComponent("Canvas")
    canvas.renderMode = Engine.RenderMode.ScreenSpaceOverlay

    -- The corner's centre is (1110, 360) on the 1280 x 720 screen, (470, 0) from its middle.
    local back, backImage = NewWidget("Back", canvasRect, 470, 0, 300, 320, "Image")
    backImage.color = Color.New(0.1, 0.12, 0.2, 0.85)
    backImage.raycastTarget = false

    local tile, tileImage = NewWidget("LockedBonus", back, 0, 130, 260, 44, "Image")
    tileImage.color = Color.New(0.95, 0.45, 0.1, 1)
    tileImage.raycastTarget = false
    local _, mark = NewWidget("Mark", tile, -100, 0, 30, 30, "Image")
    mark.color = Color.New(0.2, 0.5, 1, 1)
    mark.raycastTarget = false
    local _, label = NewWidget("Label", tile, 20, 0, 200, 44, "Text")
    label.font = Engine.Font.GetDefault()
    label.fontSize = 22
    label.alignment = Engine.TextAnchor.MiddleCenter
    label.color = Color.New(1, 1, 0.6, 1)
    label.raycastTarget = false
    label.text = "Bonus (locked)"
    local gray = tile.gameObject:AddComponent("UISpriteGray")
    gray.isApplyChildren = true
    gray.isGray = true
    imagefx.summary.gray = true

    local _, raw, qr = NewWidget("SummaryCode", back, 0, -28, 256, 256, "RawImage", "QRCodeImage")
    raw.raycastTarget = false
    parts.qr = qr
    imagefx.Show(player, 0, 0)
    log.Info("image effects: the bonus tile is grayed, the summary's QR code is shown")
end

-- Draws the summary's QR code again.
function imagefx.Show(player, points, round)
    if not parts.qr then
        return
    end
    local code = Code(player, points, round)
    parts.qr.code = code
    imagefx.summary.code = code
    log.Info("image effects: QR code \"" .. code .. "\"")
end

return imagefx
