-- A rich-text line in the top right corner of the screen: Chinese text with two emoji from the
-- atlas "emoji@atlas/emoji" (a heart, key 7, and a smile of two frames, key 8, that winks every
-- quarter second) and a link. The registry (`Zor.EmojiManager`) loads the atlas; the line is set
-- once the atlas is in (or after three seconds without it, when the emoji show as tiny quads). A
-- click on the link reaches the script's callback, which logs the link's command. The summary's
-- `lastFrame` is the input file's time of the game's last frame, so a check knows which of the input
-- file's link clicks (from 6.2 s on) the game was still there for.
local log = require("game.log")
local widgets = require("game.widgets")

local richtext = { summary = { clicks = 0 } }

local ATLAS = "emoji@atlas/emoji"
local LINE = "你好，世界！&7 &8\n<href=rules>查看规则</href> &7"
-- How long the line waits for the atlas.
local ATLAS_WAIT = 3

local state = { clock = 0 }

function richtext.Start()
    local canvasRect = widgets.NewCanvas("RichTextLine", 0)
    state.registry = canvasRect.gameObject:AddComponent("Zor.EmojiManager")
    state.registry:LoadEmojiConfigs(ATLAS)

    -- The screen's region 960..1260 x 540..700 (the canvas's centre is the screen's).
    local _, back = widgets.New("Back", canvasRect, 470, 260, 300, 160, "Image")
    back.color = Color.New(0.1, 0.12, 0.2, 0.85)
    back.raycastTarget = false
    local lineRect, label = widgets.New("Line", canvasRect, 470, 260, 280, 140, "Text")
    label.font = Engine.Font.GetDefault()
    label.fontSize = 28
    label.lineSpacing = 1.2
    label.color = Color.New(1, 1, 1, 1)
    state.rich = lineRect.gameObject:AddComponent("Zor.RichText")
    state.rich.emojiSizeMode = 0 -- as tall as the text
    state.rich.hlinkClickCallback = Zor.RichText.HlinkClickCallback(function(cmd, str)
        richtext.summary.clicks = richtext.summary.clicks + 1
        richtext.summary.link = cmd
        log.Info("rich text: the link " .. cmd .. " was clicked (" .. str .. ")")
    end)
    log.Info("rich text: waiting for the emoji atlas " .. ATLAS)
end

function richtext.Update(dt)
    if not state.rich then
        return
    end
    -- The input file's clock (seconds since the player started): how long the line was there to click.
    richtext.summary.lastFrame = math.floor(Engine.Time.unscaledTime * 10) / 10
    if state.shown then
        return
    end
    state.clock = state.clock + (dt or 0)
    local heart = state.registry:FindEmojiConfig("7")
    if heart.heightInPixel > 1 or state.clock >= ATLAS_WAIT then
        state.shown = true
        state.rich.text = LINE
        richtext.summary.emoji = heart.heightInPixel > 1
        richtext.summary.text = state.rich.uiText.text
        log.Info("rich text: shown, " .. (richtext.summary.emoji and "with" or "without") .. " the emoji atlas")
    end
end

return richtext
