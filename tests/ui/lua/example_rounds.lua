-- The example game's rounds as its scripts build them (game.rounds with game.hint and
-- game.history), under the mouse (harness: UiWraps_test.cpp, the example's 1280 x 720 screen; the
-- buttons sit where they do on any screen: from its centre, 5 at (208, 180), 8 at (0, 110) and 2 at
-- (-104, 180)).
local T = require("testlib")
local rounds = require("game.rounds")

-- Frames of 0.1 seconds, the game's update calling the rounds' as it does.
local function frames(n)
    for _ = 1, n or 1 do
        step(1, 0.1)
        rounds.Update(0.1)
    end
end

local buttons = { [5] = { 208, 180 }, [8] = { 0, 110 }, [2] = { -104, 180 } }

local function press(value, down)
    local at = buttons[value]
    mouse(Engine.Screen.width / 2 + at[1], Engine.Screen.height / 2 + at[2], down)
end

local function click(value)
    press(value, true)
    frames()
    press(value, false)
    frames()
end

return {
    { "a round takes the click through the hint's hole, a later one any button or its own guess", function()
        local guesses = {}
        rounds.Open(function(value, how) guesses[#guesses + 1] = value .. " " .. how end)
        frames(5)
        T.ok(logged("info", "[demo] history: the scroll list History(Clone) is in place"), "the history loaded")

        rounds.Begin(1, 3, 4)
        frames()
        T.ok(logged("info", "[demo] hint: the first round's hint is shown, its hole over Guess5"))
        click(8)
        T.eq(#guesses, 0, "8 is under the mask")
        T.ok(logged("info", "[demo] hint: a click outside the hole was held back (inTarget false)"))
        click(5)
        T.eq(guesses[1], "5 clicked", "5 is in the hole")
        T.ok(logged("info", "[demo] hint: a click went through the hole to Guess5 (inTarget true)"))
        frames()
        T.ok(logged("info", "[demo] hint: gone with the first guess"))
        click(2)
        T.eq(#guesses, 1, "no round open")
        T.ok(logged("info", "[demo] guess buttons: button 2 clicked between rounds, nothing to guess"))
        rounds.Verdict(1, 5, "clicked", 7, 4)

        press(2, true)
        frames()
        rounds.Begin(2, 3, 7)
        press(2, false)
        frames()
        T.eq(#guesses, 1, "a press from before the round")
        T.ok(logged("info", "[demo] guess buttons: button 2 was pressed before the round opened, no guess"))
        click(8)
        T.eq(guesses[2], "8 clicked", "no mask after the first round")
        rounds.Verdict(2, 8, "clicked", 3, 0)

        rounds.Begin(3, 3, 10)
        frames(18)
        T.eq(#guesses, 2, "still waiting")
        frames(3)
        T.eq(guesses[3], "10 by itself", "after 2 seconds")
        T.ok(logged("info", "[demo] round 3: no click in 2 seconds, the round guesses 10 by itself"))
        rounds.Verdict(3, 10, "by itself", 8, 4)
        frames()
        T.ok(logged("info", "[demo] history: row 2 shows round 3"))
        local summary = rounds.Summary()
        T.eq(summary.clicked, 2)
        T.eq(summary.byThemselves, 1)
        T.eq(summary.hint.through, 1)
        T.eq(summary.hint.held, 1)
        T.eq(summary.history.rows, 3)
        rounds.Release()
    end },
}
