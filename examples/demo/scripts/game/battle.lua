-- A recorded battle (PersistentData/battles/demo.rep, made by the build from
-- examples/demo/battles/demo_battle.json) replayed through Zor.BattleReportPlayer: its records
-- reach the same message callback type as live server packets, with connection id -1. First the
-- summary record alone, then the whole battle, one record per frame.
local cjson = require("cjson")
local log = require("game.log")

local battle = { summary = { records = 0, rounds = {} } }

local SUMMARY = 8570
local BATTLE_END = 8368

local function Path()
    return Zor.Utility.GetRuntimePersistentDataPath() .. "/battles/demo.rep"
end

function battle.OnRecord(connectionId, cmd, body)
    local record = cjson.decode(body)
    if connectionId ~= -1 then
        log.Error("battle: a record on connection " .. connectionId)
        return
    end
    if not battle.player:IsPlaying() then -- the summary alone
        battle.summary.title = record.attacker .. " against " .. record.defender .. " at " .. record.battle
        log.Info("battle report: " .. battle.summary.title)
        return
    end
    battle.summary.records = battle.summary.records + 1
    battle.summary.connection = connectionId
    if cmd == BATTLE_END then
        battle.summary.winner = record.winner
        log.Info("battle replayed: " .. battle.summary.records .. " records on connection " .. connectionId
            .. ", winner " .. record.winner)
    elseif cmd ~= SUMMARY then
        battle.summary.rounds[#battle.summary.rounds + 1] = record.defenderLosses
    end
end

function battle.Start()
    local player = Engine.GameObject.Find("Launcher"):AddComponent("Zor.BattleReportPlayer")
    battle.player = player
    player.onMessageCallback = Zor.OnMessageCallback(battle.OnRecord)
    if not player:SendSimpleInfoMessage(Path()) or not player:Play(Path()) then
        log.Error("battle: no report at " .. Path())
    end
end

return battle
