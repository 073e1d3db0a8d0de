-- Callbacks made from script functions. Globals from the harness: probe, fire(probe, id),
-- fireMessage(probe, id, cmd, bytes, length), holds(f), deferred(), bridgeOf(cb), entryCount(cb).
local T = require("testlib")

local function recorder()
    local calls = {}
    local f = function(...)
        calls[#calls + 1] = { n = select("#", ...), ... }
    end
    return f, calls
end

return {
    { "constructor argument matrix", function()
        local t = {}
        local cases = {
            -- args (with their count), expected error, or the arguments f receives for fire(7)
            { n = 0, error = "bad argument #1 to 'OnConnectCallback' (function expected, got no value)" },
            { n = 1, args = { 5 }, error = "function expected, got number" },
            { n = 1, args = { "f" }, receives = { 7 } },
            { n = 1, args = { nil }, noop = true },
            { n = 2, args = { "f", t }, receives = { t, 7 } },
            { n = 2, args = { "f", nil }, receives = { nil, 7 } },
            { n = 2, args = { "f", 5 }, error = "table expected, got number" },
            { n = 3, args = { "f", t, "x" }, receives = { t, 7 } },
        }
        for i, c in ipairs(cases) do
            local f, calls = recorder()
            local args = {}
            for k = 1, c.n do
                local a = c.args[k]
                args[k] = (a == "f") and f or a
            end
            if c.error then
                T.raises(c.error, function() return Zor.OnConnectCallback(unpack(args, 1, c.n)) end)
            else
                local cb = Zor.OnConnectCallback(unpack(args, 1, c.n))
                if c.noop then
                    T.ok(rawequal(cb, Zor.OnConnectCallback(nil)), "case " .. i .. ": the shared no-op")
                else
                    probe.onConnectCallback = cb
                    fire(probe, 7)
                    T.eq(#calls, 1, "case " .. i .. " calls")
                    T.eq(calls[1].n, #c.receives, "case " .. i .. " argument count")
                    for k = 1, #c.receives do
                        T.ok(rawequal(calls[1][k], c.receives[k]), "case " .. i .. " argument " .. k)
                    end
                end
            end
        end
    end },

    { "constructors exist where the table puts them", function()
        for _, path in ipairs({ "Zor.AppRoot.OnInitCallback", "Zor.HttpGetRequest.HttpResponseCallback",
                                "VEMO.OnSDKCallback", "LittleGame.OnGameOverCallback", "VemoRemoteDebuger.OnRunScript",
                                "Zor.OnConnectCallback", "Callbacks.Action_bool", "Tween.TweenCallback" }) do
            local v = _G
            for part in path:gmatch("[^.]+") do v = v[part] end
            T.eq(type(v), "function", path)
        end
        T.eq(tostring(Zor.AppRoot.OnInitCallback(function() end)), "Zor.AppRoot.OnInitCallback")
    end },

    { "one bridge per function, another per function and self", function()
        local f = function() end
        local t = {}
        local a, b = Zor.OnConnectCallback(f), Zor.OnConnectCallback(f)
        T.ok(not rawequal(a, b), "two callbacks")
        T.ok(bridgeOf(a) == bridgeOf(b), "one bridge")
        T.ok(a == b, "equal callbacks")
        local s1, s2 = Zor.OnConnectCallback(f, t), Zor.OnConnectCallback(f, t)
        T.ok(bridgeOf(s1) ~= bridgeOf(a), "with self is another key")
        T.ok(bridgeOf(s1) == bridgeOf(s2), "same function and self")
        T.ok(bridgeOf(Zor.OnConnectCallback(f, {})) ~= bridgeOf(s1), "another self")
        T.ok(bridgeOf(Zor.OnConnectCallback(f, nil)) ~= bridgeOf(a), "(f, nil) is the with-self form")
        -- the same function as another callback type with the same parameters shares the bridge;
        -- with other parameters it gets a bridge of its own that works
        T.ok(bridgeOf(Zor.OnDisconnectCallback(f)) == bridgeOf(a), "same signature")
        local got
        local g = function(...) got = { ... } end
        probe.onConnectCallback = Zor.OnConnectCallback(g)
        probe.onMessageCallback = Zor.OnMessageCallback(g)
        fireMessage(probe, 1, 2, "xyz", 3)
        T.eq(got[3], "xyz", "the message callback of a function bridged as a connect callback")
        fire(probe, 9)
        T.eq(got[1], 9)
    end },

    { "message bodies arrive as exactly Length bytes", function()
        local body
        probe.onMessageCallback = Zor.OnMessageCallback(function(id, cmd, data) body = { id, cmd, data } end)
        local cases = {
            { "0123456789abcdef", 10, "0123456789" },
            { "abc", 0, "" },
            { "a\0b\0c", 5, "a\0b\0c" },
        }
        for _, c in ipairs(cases) do
            fireMessage(probe, 3, 65535, c[1], c[2])
            T.eq(body[1], 3, "id")
            T.eq(body[2], 65535, "cmd")
            T.eq(body[3], c[3], "body")
        end
    end },

    { "+ and - on callback chains", function()
        local log = {}
        local function named(n) return function(id) log[#log + 1] = n .. id end end
        local fa, fb, fc = named("a"), named("b"), named("c")
        local chain = Zor.OnConnectCallback(fa) + fb + fc
        T.eq(entryCount(chain), 3)
        probe.onConnectCallback = chain
        fire(probe, 1)
        T.eq(table.concat(log, ","), "a1,b1,c1")
        -- removing the middle entry defers the release of its function (no self: one release)
        local before = deferred()
        local rest = chain - fb
        T.eq(entryCount(rest), 2)
        T.eq(deferred(), before + 1, "deferred releases")
        log = {}
        probe.onConnectCallback = rest
        fire(probe, 2)
        T.eq(table.concat(log, ","), "a2,c2")
        -- an entry with self defers two releases
        local t = {}
        local withSelf = Zor.OnConnectCallback(fa) + Zor.OnConnectCallback(fb, t) + Zor.OnConnectCallback(fc)
        before = deferred()
        T.eq(entryCount(withSelf - Zor.OnConnectCallback(fb, t)), 2)
        T.eq(deferred(), before + 2, "function and self")
        -- no matching entry: unchanged, nothing deferred
        before = deferred()
        local same = chain - function() end
        T.eq(entryCount(same), 3)
        T.eq(deferred(), before)
        T.raises("function or Zor.OnConnectCallback expected", function() return chain + 5 end)
    end },

    { "callback variables hold their functions", function()
        local f, g = function() end, function() end
        local base = holds(f)
        probe.onConnectCallback = f
        T.eq(holds(f), base + 1, "assigned")
        probe.onConnectCallback = g
        T.eq(holds(f), base, "replaced: released")
        probe.onConnectCallback = nil
        T.ok(probe.onConnectCallback == nil, "nil stores none")
        T.eq(holds(g), 0, "released by the nil assignment")
        -- over the shared no-op: nothing to release
        probe.onConnectCallback = Zor.OnConnectCallback(nil)
        probe.onConnectCallback = f
        T.eq(holds(f), base + 1)
        -- a new chain that keeps the old entry keeps its function held
        probe.onConnectCallback = probe.onConnectCallback + g
        T.eq(holds(f), base + 1, "kept entry")
        fire(probe, 1)
        probe.onConnectCallback = nil
        T.eq(holds(f), base, "released at last")
        -- the static variable releases nothing (the replaced callback, still held here, keeps its hold)
        Zor.Probe.staticCallback = f
        local keep = Zor.Probe.staticCallback
        local h = holds(f)
        Zor.Probe.staticCallback = g
        T.eq(holds(f), h, "static setter")
        clearStatic()
    end },

    { "callback values from scripts", function()
        T.raises("Zor.OnConnectCallback expected", function() probe.onConnectCallback = 5 end)
        T.raises("Zor.OnConnectCallback expected", function() probe.onConnectCallback = Zor.OnDisconnectCallback(function() end) end)
        local cb = Zor.OnConnectCallback(function() end)
        probe.onConnectCallback = cb
        T.ok(rawequal(probe.onConnectCallback, cb), "taken unchanged, same userdata")
    end },

    { "a class's nested constructor makes callbacks of its type", function()
        local nested = Zor.Probe.OnConnectCallback
        T.eq(type(nested), "function", "a member of the class table")
        T.ok(rawequal(probe.OnConnectCallback, nested), "reachable through an instance")
        local f, calls = recorder()
        local t = {}
        local cb = nested(f, t)
        T.eq(tostring(cb), "Zor.OnConnectCallback", "of the type it is named after")
        T.ok(cb == Zor.OnConnectCallback(f, t), "the same callback the module's constructor makes")
        T.ok(bridgeOf(cb) == bridgeOf(Zor.OnConnectCallback(f, t)), "one bridge for both")
        probe.onConnectCallback = cb
        T.ok(rawequal(probe.onConnectCallback, cb), "a callback variable of that type takes it unchanged")
        fire(probe, 4)
        T.eq(#calls, 1)
        T.ok(rawequal(calls[1][1], t) and calls[1][2] == 4, "it calls f with self and the connection id")
        T.ok(rawequal(nested(nil), Zor.OnConnectCallback(nil)), "nil gives the type's shared no-op")
        T.raises("function expected, got number", function() return nested(5) end)
        T.raises("table expected, got number", function() return nested(f, 5) end)
    end },
}
