-- The game's flow: a few rounds of "guess the number", one per second, then the score is saved
-- and the game quits. Every message goes through its protobuf encoding, as it would on the wire.
local config = require("game.config")
local messages = require("game.messages")
local referee = require("game.referee")
local score = require("game.score")
local summary = require("game.summary")

local game = {}

local state = { rounds = 0, round = 0, points = 0, clock = 0, finished = false, verdicts = {} }

function game.Init()
    messages.Register()
    state.best = score.Open()
    state.player = config.Get("ExamplePlayer", "newcomer")
    print("[demo] init: best score so far " .. state.best)
end

function game.Start()
    local hello = messages.Encode("Hello", { name = state.player })
    local welcome = messages.Decode("Welcome", referee.Hello(hello))
    state.rounds = welcome.rounds
    print("[demo] start: " .. welcome.greeting .. " (" .. welcome.rounds .. " rounds)")
end

local function PlayRound()
    state.round = state.round + 1
    local value = (state.round * 3) % 10 + 1
    local guess = messages.Encode("Guess", { round = state.round, value = value })
    local verdict = messages.Decode("Verdict", referee.Guess(guess))
    state.points = state.points + (verdict.points or 0)
    state.verdicts[#state.verdicts + 1] = verdict
    print(string.format("[demo] round %d: guessed %d, the number was %d, %d points (%s)",
        verdict.round, value, verdict.secret, verdict.points or 0, verdict.text))
end

function game.Update(dt)
    if state.finished then
        return
    end
    state.clock = state.clock + dt
    if state.round < state.rounds and state.clock >= state.round + 1 then
        PlayRound()
    elseif state.rounds > 0 and state.round == state.rounds then
        Engine.Application.Quit()
        state.finished = true
    end
end

function game.Finish()
    if state.saved then
        return
    end
    state.saved = true
    score.Add(state.player, state.points)
    local best = score.Best()
    score.Close()
    summary.Write({ player = state.player, points = state.points, best = best, rounds = state.verdicts })
    print("[demo] finished with " .. state.points .. " points, best " .. best)
end

return game
