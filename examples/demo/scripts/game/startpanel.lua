-- The start panel: a screen overlay canvas with a title, a slider that runs down the time left
-- and a button that starts the rounds. Without a click the rounds start by themselves once the
-- time is up, so a game played without input still plays to the end. After the start the panel
-- moves up to the top of the screen to make room for the guess buttons; its title follows the
-- game and its slider shows the time left in each round.
local log = require("game.log")
local widgets = require("game.widgets")

local startpanel = { started = false }

-- How long the panel waits for a click before the rounds start anyway.
local WAIT_SECONDS = 4

local panel = {}

-- Moved up (screen 600..710) and smaller once the rounds are under way.
local function Compact()
    panel.back.anchoredPosition = Vector2.New(0, 295)
    panel.back.sizeDelta = Vector2.New(560, 110)
    panel.title.rectTransform.anchoredPosition = Vector2.New(0, 22)
    panel.title.fontSize = 30
    panel.sliderRect.anchoredPosition = Vector2.New(0, -30)
end

local function Start(how)
    if startpanel.started then
        return
    end
    startpanel.started = true
    startpanel.how = how
    panel.slider.value = 0
    panel.button:SetActive(false)
    panel.title.text = "The rounds are under way"
    Compact()
    startpanel.onStart()
end

-- Opens the panel; `onStart` runs once, on the click or when the time is up.
function startpanel.Open(onStart)
    startpanel.onStart = onStart
    panel.clock = 0
    -- Both stay when the world's scene replaces the one the game started in.
    local events = Engine.GameObject.Create("EventSystem")
    events:AddComponent("EventSystem")
    Engine.Object.DontDestroyOnLoad(events)
    local canvasRect = widgets.NewCanvas("StartPanel", 0)

    local back, backImage = widgets.New("Back", canvasRect, 0, 0, 560, 300, "Image")
    panel.back = back
    backImage.color = Color.New(0.1, 0.12, 0.2, 0.85)
    backImage.raycastTarget = false
    panel.title = widgets.NewText("Title", back, 0, 95, 520, 60, "Guess the number", 36)

    local sliderRect, sliderImage, slider = widgets.New("Wait", back, 0, 20, 420, 24, "Image", "Slider")
    sliderImage.color = Color.New(0.3, 0.3, 0.35, 1)
    local fill, fillImage = widgets.New("Fill", sliderRect, 0, 0, 0, 0, "Image")
    fill.anchorMin = Vector2.New(0, 0)
    fill.anchorMax = Vector2.New(1, 1)
    fillImage.color = Color.New(0.95, 0.75, 0.2, 1)
    fillImage.raycastTarget = false
    slider.fillRect = fill
    slider.interactable = false
    slider.value = 1
    panel.slider = slider
    panel.sliderRect = sliderRect

    local buttonRect, buttonImage, button = widgets.New("StartButton", back, 0, -80, 240, 70, "Image", "Button")
    buttonImage.color = Color.New(0.2, 0.6, 0.3, 1)
    button.targetGraphic = buttonImage
    panel.button = buttonRect.gameObject
    widgets.NewText("Label", buttonRect, 0, 0, 240, 70, "Start", 30)
    button.onClick:AddListener(function()
        if not startpanel.started then
            log.Info("start panel: the start button was clicked")
            Start("clicked")
        end
    end)
    log.Info("start panel: shown; the rounds start on a click or in " .. WAIT_SECONDS .. " seconds")
end

-- Runs the slider down and starts the rounds when the time is up.
function startpanel.Update(dt)
    if startpanel.started or not panel.slider then
        return
    end
    panel.clock = panel.clock + dt
    panel.slider.value = math.max(0, 1 - panel.clock / WAIT_SECONDS)
    if panel.clock >= WAIT_SECONDS then
        log.Info("start panel: no click in " .. WAIT_SECONDS .. " seconds, the rounds start")
        Start("waited")
    end
end

-- The title follows the game.
function startpanel.Show(text)
    if panel.title then
        panel.title.text = text
    end
end

-- The slider shows the part of a round's time that is left (0 to 1).
function startpanel.TimeLeft(part)
    if panel.slider and startpanel.started then
        panel.slider.value = math.max(0, math.min(1, part))
    end
end

return startpanel
