-- The guess buttons: ten Zor.UICustomButtons, 1 to 10 in two rows under the start panel, their
-- press and click bound through one Zor.UIEventUtil. A round opens them and the player's guess is
-- the number of the button clicked (pressed and released in the round); a round nobody clicks
-- guesses by itself when its time is up, so a game played without input still plays to the end.
-- Custom buttons raise their events even when they are not interactable, so the pad itself checks
-- that a round is open. The first round shows its hint (game.hint) over the buttons; every verdict
-- goes into the history (game.history).
local hint = require("game.hint")
local history = require("game.history")
local log = require("game.log")
local startpanel = require("game.startpanel")
local widgets = require("game.widgets")

local rounds = { clicks = 0, byThemselves = 0 }

-- How long a round waits for a click before it guesses by itself.
local ROUND_SECONDS = 2
-- The button the first round's hint points at: the middle is a good first guess.
local HINT_VALUE = 5

local OPEN = Color.New(0.22, 0.42, 0.85, 1)
local CLOSED = Color.New(0.28, 0.3, 0.36, 1)
local PICKED = Color.New(0.95, 0.72, 0.2, 1)

local pad = { buttons = {}, pressedIn = {} }
local current -- the open round: { round, total, auto, clock }

local function Paint(picked)
    for value, b in ipairs(pad.buttons) do
        b.image.color = value == picked and PICKED or (current and OPEN or CLOSED)
        b.button.interactable = current ~= nil
    end
end

local function Guess(value, how)
    local round = current.round
    current = nil
    Paint(value)
    startpanel.TimeLeft(0)
    hint.Hide()
    if how == "clicked" then
        rounds.clicks = rounds.clicks + 1
        log.Info(string.format("round %d: button %d clicked, the guess is %d", round, value, value))
    else
        rounds.byThemselves = rounds.byThemselves + 1
        log.Info(string.format("round %d: no click in %d seconds, the round guesses %d by itself", round,
            ROUND_SECONDS, value))
    end
    rounds.onGuess(value, how)
end

-- A click counts when its press, too, came in the open round.
local function OnClick(value)
    if not current then
        log.Info("guess buttons: button " .. value .. " clicked between rounds, nothing to guess")
    elseif pad.pressedIn[value] ~= current then
        log.Info("guess buttons: button " .. value .. " was pressed before the round opened, no guess")
    else
        Guess(value, "clicked")
    end
end

-- Builds the buttons (hidden until the first round) and the history; `onGuess(value, how)` gets
-- each round's guess, `how` being "clicked" or "by itself".
function rounds.Open(onGuess)
    rounds.onGuess = onGuess
    local canvasRect = widgets.NewCanvas("Rounds", 1)
    pad.events = canvasRect.gameObject:AddComponent("Zor.UIEventUtil")
    -- Screen 384..896 x 442..568.
    pad.root = widgets.New("GuessButtons", canvasRect, 0, 145, 520, 130)
    for value = 1, 10 do
        local column, row = (value - 1) % 5, math.floor((value - 1) / 5)
        local rect, image, button = widgets.New("Guess" .. value, pad.root, -208 + column * 104, 35 - row * 70, 96,
            56, "Image", "Zor.UICustomButton")
        button.transition = Engine.UI.Selectable.Transition.None
        button.targetGraphic = image
        widgets.NewText("Label", rect, 0, 0, 96, 56, tostring(value), 30)
        pad.events:OnCustomButtonPressDown(button, function() pad.pressedIn[value] = current end)
        pad.events:OnCustomButtonClick(button, function() OnClick(value) end)
        pad.buttons[value] = { rect = rect, image = image, button = button }
    end
    pad.root.gameObject:SetActive(false)
    Paint()
    history.Open(canvasRect)
end

-- Opens round `round` of `total`; `auto` is the guess the round makes by itself.
function rounds.Begin(round, total, auto)
    current = { round = round, total = total, auto = auto, clock = 0 }
    pad.root.gameObject:SetActive(true)
    Paint()
    startpanel.Show(string.format("Round %d of %d: pick a number", round, total))
    log.Info(string.format("round %d: the guess buttons are open (a click, or a guess by itself in %d seconds)",
        round, ROUND_SECONDS))
    if round == 1 then
        hint.Show(pad.buttons[HINT_VALUE].rect, "First round: the middle is a good start - click " .. HINT_VALUE)
    end
end

-- Runs the open round's time down.
function rounds.Update(dt)
    hint.Update()
    if not current then
        return
    end
    current.clock = current.clock + dt
    startpanel.TimeLeft(1 - current.clock / ROUND_SECONDS)
    if current.clock >= ROUND_SECONDS then
        Guess(current.auto, "by itself")
    end
end

-- A verdict for the history.
function rounds.Verdict(round, guess, how, secret, points)
    history.Add({ round = round, guess = guess, how = how, secret = secret, points = points })
end

-- What the rounds' widgets did, for the summary.
function rounds.Summary()
    return { clicked = rounds.clicks, byThemselves = rounds.byThemselves, hint = hint.summary,
        history = history.Count() }
end

function rounds.Release()
    history.Release()
end

return rounds
