-- The example game. The host requires "main" on its first frame, then calls the callbacks set
-- here: init and start once, update every frame, destroy when the game ends.
local game = require("game.game")
local log = require("game.log")

-- AppRoot sits on the launcher object, which survives scene loads.
local root = Engine.GameObject.Find("Launcher"):GetComponent("AppRoot")

root.onInitCallback = Zor.AppRoot.OnInitCallback(game.Init)
root.onStartCallback = game.Start
root.onUpdateCallback = function() game.Update(Engine.Time.deltaTime) end
-- Called twice on an ordinary quit (when the application quits and when AppRoot goes away):
-- game.Finish does its work once.
root.onDestroyCallback = game.Finish

log.Info("main loaded")
