-- Settings of the example from config.ini (written by the build; `zor-player -s key=value`
-- overrides them). The host's script interface for config.ini is not there yet, so the file is
-- read here: "key = value" lines.
local config = {}
local values

function config.Get(key, default)
    if not values then
        values = {}
        local f = io.open("PersistentData/config.ini", "r")
        if f then
            for line in f:lines() do
                local k, v = line:match("^%s*([^=]-)%s*=%s*(.-)%s*$")
                if k and k ~= "" then
                    values[k] = v
                end
            end
            f:close()
        end
    end
    local v = values[key]
    if v == nil or v == "" then
        return default
    end
    return v
end

return config
