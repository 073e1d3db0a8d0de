-- The game's flow: it connects to the example server, says hello, plays a few rounds of "guess
-- the number", says bye, and quits once the server has closed the game; then the score is saved.
-- Each round opens the guess buttons a second after the last guess; the guess is the button
-- clicked, or the round's own guess when its time is up. The server referees: it picks each
-- round's number and sends the verdict.
local assets = require("game.assets")
local battle = require("game.battle")
local config = require("game.config")
local messages = require("game.messages")
local net = require("game.net")
local score = require("game.score")
local summary = require("game.summary")
local world = require("game.world")
local hud = require("game.hud")
local log = require("game.log")
local patchnote = require("game.patchnote")
local rounds = require("game.rounds")
local startpanel = require("game.startpanel")
local textstyle = require("game.textstyle")
local richtext = require("game.richtext")
local imagefx = require("game.imagefx")
local modelview = require("game.modelview")

local game = {}

-- Exit code of a game that could not be played because the server was missing or left.
local EXIT_NO_SERVER = 3
-- How long the server may take to welcome us.
local WELCOME_TIMEOUT = 5

local state = { rounds = 0, round = 0, points = 0, clock = 0, guesses = {}, how = {}, verdicts = {} }

local function Fail(text)
    if state.failed then
        return
    end
    state.failed = true
    log.Error(text)
    Engine.Application.Quit(EXIT_NO_SERVER)
end

local handlers = {}

function handlers.OnConnect()
    net.Send(messages.Hello, messages.Encode("Hello", { name = state.player }))
end

function handlers.OnMessage(cmd, body)
    if cmd == messages.Welcome then
        local welcome = messages.Decode("Welcome", body)
        state.rounds = welcome.rounds
        state.welcomed = true
        state.nextRoundAt = state.clock + 1
        startpanel.Show("Welcome, " .. state.player .. "!")
        log.Info("start: " .. welcome.greeting .. " (" .. welcome.rounds .. " rounds)")
    elseif cmd == messages.Verdict then
        local verdict = messages.Decode("Verdict", body)
        state.awaiting = false
        state.points = state.points + (verdict.points or 0)
        state.verdicts[#state.verdicts + 1] = verdict
        log.Info(string.format("round %d: guessed %d, the number was %d, %d points (%s)",
            verdict.round, state.guesses[verdict.round], verdict.secret, verdict.points or 0, verdict.text))
        rounds.Verdict(verdict.round, state.guesses[verdict.round], state.how[verdict.round], verdict.secret,
            verdict.points or 0)
        startpanel.Show(string.format("Round %d of %d: %d point%s", verdict.round, state.rounds, state.points,
            state.points == 1 and "" or "s"))
        imagefx.Show(state.player, state.points, verdict.round)
        assets.PlayCoin()
        -- The last verdict can end the game before another frame: the bar takes it at once.
        hud.Update(#state.verdicts, state.rounds)
        if #state.verdicts == state.rounds then
            state.saidBye = true
            net.Send(messages.Bye, "")
        end
    end
end

function handlers.OnDisconnect()
    if state.saidBye then
        log.Info("the server closed the game")
        state.done = true
        Engine.Application.Quit()
    elseif state.welcomed then
        Fail("the example server at " .. net.address .. " left the game")
    else
        Fail("the example server at " .. net.address .. " is not there; start it with "
            .. "`zor-example-server --port " .. config.Get("ExampleServerPort", "47731")
            .. "` or play with `bash scripts/play.sh`")
    end
end

function game.Init()
    messages.Register()
    assets.Load()
    world.Start()
    battle.Start()
    -- The rounds wait for the start panel's button (or its time running out).
    startpanel.Open(function() state.nextRoundAt = state.clock + 1 end)
    rounds.Open(game.Guess)
    textstyle.Open()
    richtext.Start()
    modelview.Open()
    state.best = score.Open()
    state.player = config.Get("ExamplePlayer", "newcomer")
    hud.Start(state.player)
    imagefx.Open(state.player)
    log.Info("init: best score so far " .. state.best)
    -- What the launcher installed: the version config.ini records, the scripts' own note (a
    -- patch replaces it) and the notice the update fetched into download/configs/.
    state.installed = { version = config.Get("Version", "none"), scripts = patchnote.version }
    log.Info("installed version " .. state.installed.version .. ", scripts " .. patchnote.version .. " ("
        .. patchnote.text .. ")")
    local found, notice = pcall(require, "configs.notice")
    if found and type(notice) == "table" then
        state.installed.notice = notice.text
        log.Info("notice: " .. tostring(notice.text))
    else
        log.Info("no notice from the version server")
    end
end

function game.Start()
    net.Open(config.Get("ExampleServerAddress", "127.0.0.1"), config.Get("ExampleServerPort", "47731"),
        config.Get("ExampleKey", "ZorExampleKey!16"), handlers)
end

-- Opens the next round; the guess buttons answer with game.Guess.
local function PlayRound()
    state.round = state.round + 1
    state.roundOpen = true
    -- The round's own guess when nobody clicks.
    rounds.Begin(state.round, state.rounds, (state.round * 3) % 10 + 1)
end

-- The open round's guess: `how` is "clicked" or "by itself".
function game.Guess(value, how)
    state.roundOpen = false
    state.awaiting = true
    state.nextRoundAt = state.clock + 1
    state.guesses[state.round] = value
    state.how[state.round] = how
    net.Send(messages.Guess, messages.Encode("Guess", { round = state.round, value = value }))
end

function game.Update(dt)
    world.Update()
    hud.Update(#state.verdicts, state.rounds)
    richtext.Update(dt)
    modelview.Update(dt)
    if state.failed or state.done then
        return
    end
    state.clock = state.clock + dt
    assets.Watch(dt)
    startpanel.Update(dt)
    rounds.Update(dt)
    textstyle.Update(dt)
    if not state.welcomed then
        if state.clock > WELCOME_TIMEOUT then
            Fail("the example server at " .. net.address .. " did not answer in " .. WELCOME_TIMEOUT .. " seconds")
        end
    elseif startpanel.started and not state.awaiting and not state.roundOpen and state.round < state.rounds
        and state.clock >= state.nextRoundAt then
        PlayRound()
    end
end

function game.Finish()
    if state.saved then
        return
    end
    state.saved = true
    assets.Release()
    rounds.Release()
    if not state.welcomed then
        score.Close() -- no game was played: nothing to save
        return
    end
    score.Add(state.player, state.points)
    local best = score.Best()
    score.Close()
    local played = {}
    for _, v in ipairs(state.verdicts) do
        played[#played + 1] = { round = v.round, guess = state.guesses[v.round], how = state.how[v.round],
            secret = v.secret, points = v.points or 0 }
    end
    summary.Write({ player = state.player, server = net.address, points = state.points, best = best,
        rounds = played, loaded = assets.loaded, coin = assets.CoinAnimation(), world = world.summary,
        battle = battle.summary, installed = state.installed,
        startPanel = startpanel.how, hud = hud.summary, guesses = rounds.Summary(), textStyle = textstyle.summary,
        richText = richtext.summary, imagefx = imagefx.summary,
        modelView = modelview.summary })
    log.Info("finished with " .. state.points .. " points, best " .. best)
end

return game
