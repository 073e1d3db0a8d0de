-- The start panel: a screen overlay canvas with a title, a slider that runs down the time left
-- and a button that starts the rounds. Without a click the rounds start by themselves once the
-- time is up, so a game played without input still plays to the end. The panel stays on the
-- screen afterwards and its title follows the game.
local log = require("game.log")

local startpanel = { started = false }

-- How long the panel waits for a click before the rounds start anyway.
local WAIT_SECONDS = 4

local panel = {}

-- A new UI object under `parent`, centred on it at (x, y) with the size (w, h).
local function NewWidget(name, parent, x, y, w, h, ...)
    local go = Engine.GameObject.Create(name)
    local rect = go:AddComponent("RectTransform")
    rect:SetParent(parent, false)
    rect.anchoredPosition = Vector2.New(x, y)
    rect.sizeDelta = Vector2.New(w, h)
    local added = {}
    for i, type in ipairs({ ... }) do
        added[i] = go:AddComponent(type)
    end
    return rect, unpack(added)
end

local function NewText(name, parent, x, y, w, h, text, size)
    local _, label = NewWidget(name, parent, x, y, w, h, "Text")
    label.font = Engine.Font.GetDefault()
    label.fontSize = size
    label.alignment = Engine.TextAnchor.MiddleCenter
    label.color = Color.New(1, 1, 1, 1)
    label.raycastTarget = false
    label.text = text
    return label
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
    local root = Engine.GameObject.Create("StartPanel")
    Engine.Object.DontDestroyOnLoad(root)
    local canvasRect = root:AddComponent("RectTransform")
    local canvas = root:AddComponent("Canvas")
    canvas.renderMode = Engine.RenderMode.ScreenSpaceOverlay
    root:AddComponent("GraphicRaycaster")

    local back, backImage = NewWidget("Back", canvasRect, 0, 0, 560, 300, "Image")
    backImage.color = Color.New(0.1, 0.12, 0.2, 0.85)
    backImage.raycastTarget = false
    panel.title = NewText("Title", back, 0, 95, 520, 60, "Guess the number", 36)

    local sliderRect, sliderImage, slider = NewWidget("Wait", back, 0, 20, 420, 24, "Image", "Slider")
    sliderImage.color = Color.New(0.3, 0.3, 0.35, 1)
    local fill, fillImage = NewWidget("Fill", sliderRect, 0, 0, 0, 0, "Image")
    fill.anchorMin = Vector2.New(0, 0)
    fill.anchorMax = Vector2.New(1, 1)
    fillImage.color = Color.New(0.95, 0.75, 0.2, 1)
    fillImage.raycastTarget = false
    slider.fillRect = fill
    slider.interactable = false
    slider.value = 1
    panel.slider = slider

    local buttonRect, buttonImage, button = NewWidget("StartButton", back, 0, -80, 240, 70, "Image", "Button")
    buttonImage.color = Color.New(0.2, 0.6, 0.3, 1)
    button.targetGraphic = buttonImage
    panel.button = buttonRect.gameObject
    NewText("Label", buttonRect, 0, 0, 240, 70, "Start", 30)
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

return startpanel
