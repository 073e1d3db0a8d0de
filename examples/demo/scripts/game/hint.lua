-- The first round's hint: the screen darkened by a tutorial mask (ClipImage with Zor.ClipHole and
-- the shader "Zor/UI/ClipHole") on a canvas above everything, its hole over one guess button, and a
-- short text. The mask catches every pointer and lets through only those on the button in the
-- hole; each click on it is reported with whether it reached the button (inTarget). The mask goes
-- with the first guess.
local log = require("game.log")
local widgets = require("game.widgets")

local hint = { summary = { shown = false, through = 0, held = 0 } }

local mask = {}

function mask.OnClick(self, target, inTarget)
    if inTarget then
        hint.summary.through = hint.summary.through + 1
        log.Info("hint: a click went through the hole to " .. target.name .. " (inTarget true)")
    else
        hint.summary.held = hint.summary.held + 1
        log.Info("hint: a click outside the hole was held back (inTarget false)")
    end
end

-- Darkens the screen but for a hole over `target` (a rect transform) and shows `text`.
function hint.Show(target, text)
    local canvasRect = widgets.NewCanvas("Hint", 10)
    mask.root = canvasRect.gameObject
    local rect, image, hole = widgets.New("Mask", canvasRect, 0, 0, 0, 0, "ClipImage", "Zor.ClipHole")
    -- The whole screen, its lower-left corner at the screen's origin, as the hole's placement expects.
    rect.anchorMin = Vector2.New(0, 0)
    rect.anchorMax = Vector2.New(1, 1)
    image.color = Color.New(0, 0, 0, 0.6)
    -- The mask's shader leaves the hole clear.
    image.material = Engine.Material.New(Engine.Shader.Find("Zor/UI/ClipHole"))
    hole:OnClipTarget(target, Zor.ClipHole.OnClickClipHoleCallback(mask.OnClick), mask)
    hole:UpdateClip()
    widgets.NewText("Text", canvasRect, 0, 255, 560, 50, text, 24)
    hint.summary.shown = true
    hint.summary.target = target.name
    log.Info("hint: the first round's hint is shown, its hole over " .. target.name)
end

-- Takes the mask away, at the next Update: the pointer events of the guess's own click are still
-- on their way to the mask (its click report among them).
function hint.Hide()
    if mask.root and not mask.leaving then
        mask.leaving = true
    end
end

function hint.Update()
    if mask.leaving then
        Engine.Object.Destroy(mask.root)
        mask.root = nil
        mask.leaving = false
        log.Info("hint: gone with the first guess")
    end
end

return hint
