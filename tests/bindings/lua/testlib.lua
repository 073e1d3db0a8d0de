-- Small assertions for the Lua-level cases.
local T = {}

function T.eq(actual, expected, what)
    if actual ~= expected then
        error(string.format("%s: expected %s, got %s", what or "value", tostring(expected), tostring(actual)), 2)
    end
end

function T.ok(cond, what)
    if not cond then
        error((what or "condition") .. " is false", 2)
    end
end

-- fn must fail with an error containing `text` (plain match).
function T.raises(text, fn, ...)
    local ok, err = pcall(fn, ...)
    if ok then
        error("expected an error containing '" .. text .. "'", 2)
    end
    if not string.find(tostring(err), text, 1, true) then
        error("error '" .. tostring(err) .. "' does not contain '" .. text .. "'", 2)
    end
end

return T
