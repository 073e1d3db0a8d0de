-- Settings of the example from PersistentData/config.ini, through the host's one config.ini
-- object (`zor-player --set key=value` writes them before the game starts).
local config = {}

function config.Get(key, default)
    local value = Zor.Utility.ReadAppConfig(key, "")
    if value == "" then
        return default
    end
    return value
end

return config
