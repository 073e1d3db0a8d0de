-- The summary of the last game as JSON (cjson).
local cjson = require("cjson")
local log = require("game.log")

local summary = {}

function summary.Write(t, path)
    local text = cjson.encode(t)
    local f = assert(io.open(path or "demo_summary.json", "w"))
    f:write(text, "\n")
    f:close()
    log.Info("summary " .. text)
    return text
end

return summary
