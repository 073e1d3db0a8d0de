-- The member scheme, seen from scripts. Globals from the harness: probe (a Zor.Probe on the game
-- object probeObject), panel (a Zor.Panel), destroy(obj).
local T = require("testlib")

return {
    { "fixed error texts", function()
        local cases = {
            -- instance method with one argument too many: the count includes the instance
            { "no overload for method takes '4' arguments", function() return probe:Add(1, 2, 3) end },
            -- "." instead of ":": the arguments shift
            { "no overload for method takes '2' arguments", function() return probe.Add(1, 2) end },
            { "no overload for method takes '0' arguments", function() return Zor.Probe.Echo() end },
            -- an overload set called with a count no overload has: its own text, not the count text
            { "invalid arguments to method: Zor.Probe.GetCRC32", function() return probe:GetCRC32() end },
            { "invalid arguments to method: Zor.Probe.Pick", function() return probe:Pick(1, 2, 3) end },
            -- a count several overloads share, but no type test passes
            { "invalid arguments to method: Zor.Probe.GetCRC32", function() return probe:GetCRC32({}) end },
            -- the only overload with that count is taken without a type test
            { "bad argument #3 to 'Pick' (number expected, got string)", function() return probe:Pick(1, "x") end },
            { "invalid arguments to ctor method: Zor.Settings.New", function() return Zor.Settings.New(1) end },
            { "invalid arguments to ctor method: Zor.Settings.New", function() return Zor.Settings.New(1, "a", 2) end },
            -- the instance of another class, and wrong argument kinds
            { "Zor.Probe expected, got Zor.Panel", function() return Zor.Probe.Add(panel, 1, 2) end },
            { "number expected, got string", function() return probe:Add("1", 2) end },
            -- integers that fit no int are argument errors
            { "number in the range of the parameter", function() return probe:Add(0 / 0, 1) end },
            { "number in the range of the parameter", function() return probe:Add(1e20, 1) end },
            { "number in the range of the parameter", function() return probe:Add(1, -1 / 0) end },
            -- a host failure reaches the script with its own message
            { "broken on purpose", function() probe:Throw("broken on purpose") end },
        }
        for i, c in ipairs(cases) do
            T.raises(c[1], c[2])
        end
    end },

    { "overloads in their fixed order", function()
        -- a script string passes the byte-array test first, so it takes the byte-array overload
        T.eq(probe:GetCRC32("abc"), "bytes", "GetCRC32 string")
        T.eq(probe:Pick(5), "int", "specific before any")
        T.eq(probe:Pick("x"), "string")
        T.eq(probe:Pick({}), "any", "any after the specific ones")
        T.eq(probe:Pick(1, 2), "int,int", "the only overload of that count, without a type test")
        T.eq(probe:CountRest("a", 1, nil, "x"), 3, "trailing parameters")
        T.eq(probe:CountRest("a"), 0)
    end },

    { "results and variables", function()
        T.eq(probe:Add(2.9, -1.9), 1, "truncation toward zero")
        T.eq(probe:Echo(nil), "", "nil string reads as none")
        T.eq(probe:Buffer(), "abcde", "a byte buffer result is its whole array")
        probe.value = 7
        T.eq(probe.value, 7)
        T.eq(probe.LIMIT, 99)
        T.eq(Zor.Probe.LIMIT, 99)
        T.raises("read-only", function() probe.LIMIT = 1 end)
        T.eq(probe.name, "probe", "a base member (Engine.Object) through the instance")
        T.eq(tostring(probe), "probe (Probe)")
        T.ok(probe == probe, "==")
        local s = Zor.Settings.New(3, "three")
        T.eq(s.level, 3)
        T.eq(s.name, "three")
        T.eq(Zor.Settings.New().name, "default")
        T.eq(tostring(s), "Zor.Settings")
    end },

    { "enums", function()
        local E = Zor.PanelLayerEnum
        T.ok(rawequal(E.IntToEnum(1), E.UINormal), "IntToEnum(1) is the member")
        T.ok(rawequal(E.IntToEnum(1.9), E.UINormal), "IntToEnum(1.9) truncates")
        T.ok(E.IntToEnum(1) == E.UINormal, "==")
        T.ok(rawequal(probe:Layer(), E.UINormal), "a result is the same cached value")
        probe.layer = E.UIFront
        T.ok(rawequal(probe.layer, E.UIFront), "variable")
        probe.layer = 0
        T.ok(rawequal(probe.layer, E.UIBack), "a number is read as the enum value")
        T.eq(tostring(E.UIFront), "UIFront")
        T.raises("read-only", function() E.UIBack = 5 end)
        T.raises("Zor.PanelLayerEnum expected", function() probe.layer = "UIBack" end)
    end },

    { "base members through a class registered before its base", function()
        T.eq(Zor.Panel.ModuleName(panel), "module:panelObject", "through the class table")
        T.eq(panel:ModuleName(), "module:panelObject", "through an instance")
        T.eq(panel.depth, 3)
        panel.depth = 4
        T.eq(panel.depth, 4)
        T.ok(Zor.Panel.ModuleName == Zor.ModuleBase.ModuleName, "the same member")
    end },

    { "engine objects compare by object; destroyed ones are nil", function()
        local a = probeObject
        T.ok(a == probeObject, "same object")
        T.ok(a ~= panelObject, "other object")
        -- "__eq" called by name takes exactly two objects
        local eq = Zor.Probe.__eq
        T.eq(eq(probe, probe), true, "called with two")
        T.eq(eq(probe, panel), false)
        T.eq(eq(probe, nil), false, "nil is an object that is not there")
        T.raises("no overload for method takes '1' arguments", function() return eq(probe) end)
        T.raises("no overload for method takes '0' arguments", function() return eq() end)
        T.raises("no overload for method takes '3' arguments", function() return eq(probe, probe, probe) end)
        T.raises("bad argument #2 to 'eq' (Object expected, got number)", function() return eq(probe, 5) end)
        destroy(panelObject)
        destroy(probeObject)
        T.ok(IsNull(panelObject), "destroyed")
        T.ok(panelObject == probeObject, "two destroyed objects are both nil")
    end },
    { "getters and setters of a destroyed instance", function()
        local go = probeObject
        local p = probe
        destroy(go)
        T.ok(IsNull(p), "IsNull after destroy")
        T.raises("attempt to index onConnectCallback on a nil value", function() return p.onConnectCallback end)
        T.raises("attempt to index value on a nil value", function() p.value = 1 end)
        T.raises("attempt to call a member of a nil value", function() return p:Add(1, 2) end)
        -- a failure that is not about the instance keeps its own message
        T.raises("number expected", function() Zor.Settings.New().level = "high" end)
    end },

}
