-- The example's lines go into the host's log, which the player shows, each one marked "[demo]".
local log = {}

function log.Info(text)
    Zor.Utility.Log("[demo] " .. text)
end

function log.Error(text)
    Zor.Utility.LogError("[demo] " .. text)
end

return log
