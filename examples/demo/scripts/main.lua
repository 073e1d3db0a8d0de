-- The example game. The host requires "main" on its first frame; everything else hangs off here.
local score = require("game.score")
local summary = require("game.summary")
local messages = require("game.messages")

print("[demo] main loaded")
messages.Register()
local best = score.Open()
print("[demo] best score so far " .. best)
summary.Write({ started = true, best = best })
