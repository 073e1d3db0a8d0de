-- Text styles: the numbered styles of the template TextStyles@prefabs/textstyles.ab (loaded by
-- Zor.TextStyleManager), a button whose Zor.ButtonEx switches its label between style 9 (disabled)
-- and style 8 (gradient, outline and shadow) when the button becomes interactable, and a line typed
-- by Zor.TyperText. Bottom right of the screen (960..1260 x 20..180). Without the template the
-- default style shows after a few seconds, so the game plays on.
local log = require("game.log")
local widgets = require("game.widgets")

local textstyle = { summary = { loaded = false, clicked = false } }

local STYLE_ASSET = "TextStyles@prefabs/textstyles.ab"
local ENABLE_AFTER = 1.5 -- seconds the button stays disabled
local GIVE_UP_AFTER = 5
local TYPED = "<color=#ffd24a>Styled</color> text, typed"

local ui = {}

local NewWidget = widgets.New

local function NewLabel(name, parent, x, y, w, h)
    local rect, label = NewWidget(name, parent, x, y, w, h, "Text")
    label.font = Engine.Font.GetDefault()
    label.alignment = Engine.TextAnchor.MiddleCenter
    label.raycastTarget = false
    return rect, label
end

local function Build()
    local canvasRect = widgets.NewCanvas("StyleCorner", 0)
    ui.root = canvasRect

    -- The screen's centre is (640, 360): the corner's centre (1110, 100) lies at (470, -260).
    local back, backImage = NewWidget("Back", canvasRect, 470, -260, 300, 160, "Image")
    backImage.color = Color.New(0.08, 0.1, 0.16, 0.85)
    backImage.raycastTarget = false

    local buttonRect, buttonImage, button = NewWidget("StyleButton", back, 0, 30, 260, 64, "Image", "Button")
    buttonImage.color = Color.New(0.25, 0.35, 0.6, 1)
    button.targetGraphic = buttonImage
    button.interactable = false
    local labelRect, label = NewLabel("Label", buttonRect, 0, 0, 260, 64)
    label.text = "Styled button"
    labelRect.gameObject:AddComponent("Zor.TextStyle")
    buttonRect.gameObject:AddComponent("Zor.ButtonEx") -- applies style 9 now: not interactable
    button.onClick:AddListener(function()
        textstyle.summary.clicked = true
        log.Info("text style: the styled button was clicked")
    end)
    ui.button = button

    local typerRect, typerLabel = NewLabel("Typed", back, 0, -40, 280, 40)
    local style = typerRect.gameObject:AddComponent("Zor.TextStyle")
    ui.typer = typerRect.gameObject:AddComponent("Zor.TyperText")
    style.id = 20
    ui.typer.text = TYPED
    ui.typerLabel = typerLabel

    textstyle.summary.disabledStyle = Zor.UIUtil.GetTextStyle(back, "StyleButton/Label")
    log.Info("text style: the button is disabled, its label in style " .. textstyle.summary.disabledStyle ..
        " (size " .. label.fontSize .. ")")
    ui.label = label
    ui.back = back
end

-- Starts loading the styles.
function textstyle.Open()
    local holder = Engine.GameObject.Create("TextStyles")
    Engine.Object.DontDestroyOnLoad(holder)
    ui.manager = holder:AddComponent("Zor.TextStyleManager")
    ui.manager:LoadTextStyleInfos(STYLE_ASSET)
    ui.clock = 0
    log.Info("text style: loading " .. STYLE_ASSET)
end

function textstyle.Update(dt)
    if not ui.manager then
        return
    end
    ui.clock = ui.clock + dt
    if not ui.root then
        local loaded = Zor.TextStyleManager.GetTextStyleInfo(8).id == 8
        if loaded or ui.clock >= GIVE_UP_AFTER then
            textstyle.summary.loaded = loaded
            log.Info(loaded and "text style: styles loaded, the first record of style 8 kept (size " ..
                Zor.TextStyleManager.GetTextStyleInfo(8).fontSize .. ")" or
                "text style: no styles in " .. GIVE_UP_AFTER .. " seconds, the default style shows")
            Build()
            ui.builtAt = ui.clock
        end
        return
    end
    if not ui.enabled and ui.clock - ui.builtAt >= ENABLE_AFTER then
        ui.enabled = true
        ui.button.interactable = true -- ButtonEx applies style 8 at its next update
    elseif ui.enabled and not textstyle.summary.enabledStyle then
        textstyle.summary.enabledStyle = Zor.UIUtil.GetTextStyle(ui.back, "StyleButton/Label")
        log.Info("text style: the button is interactable, its label in style " .. textstyle.summary.enabledStyle ..
            " (size " .. ui.label.fontSize .. ")")
    end
    if not textstyle.summary.typed and ui.typer:IsTyperTextFinish() then
        textstyle.summary.typed = ui.typer.text
        log.Info("text style: typed '" .. ui.typer.text .. "' (" .. ui.typer.renderLen .. " characters) in " ..
            string.format("%.1f", ui.clock - ui.builtAt) .. " seconds")
    end
end

return textstyle
