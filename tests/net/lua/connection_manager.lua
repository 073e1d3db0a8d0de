-- Zor.ConnectionManager's members without a server. Globals from the harness: connectionManager
-- (the component), KEY (16 bytes), SAMPLE_CIPHER (an enciphered body of SAMPLE_PLAIN),
-- SAMPLE_BASE64 (the same in Base64), logged(level, text).
local T = require("testlib")
local cm = connectionManager

return {
    { "the decipher of the scripts", function()
        local cases = {
            { "raw", { SAMPLE_CIPHER, KEY }, SAMPLE_PLAIN },
            { "raw, flag false", { SAMPLE_CIPHER, KEY, false }, SAMPLE_PLAIN },
            { "base64", { SAMPLE_BASE64, KEY, true }, SAMPLE_PLAIN },
            { "base64 with a line break", { SAMPLE_BASE64:sub(1, 12) .. "\n" .. SAMPLE_BASE64:sub(13), KEY, true },
                SAMPLE_PLAIN },
            { "not a multiple of 8", { "1234567", KEY }, nil },
            { "empty", { "", KEY, true }, nil },
            { "short key", { SAMPLE_CIPHER, "short" }, nil },
        }
        for _, c in ipairs(cases) do
            T.eq(cm:XXTEA_De(unpack(c[2])), c[3], c[1])
        end
        for _, text in ipairs({ "@@@@", "abc" }) do
            T.raises("ConnectionManager:XXTEA_De:The Text Is Not Base64!!", function() cm:XXTEA_De(text, KEY, true) end)
        end
        T.raises("invalid arguments to method: Zor.ConnectionManager.XXTEA_De", function() cm:XXTEA_De("x") end)
    end },

    { "SendMessage by count", function()
        cm:SendMessage("OnPing")
        T.ok(logged("error", "SendMessage OnPing has no receiver!"), "the engine's send by name")
        cm:SendMessage(9, 12, "abc")
        T.ok(logged("error", "ConnectionManager:SendMessage:Can not find connection!connectionId = 9, cmd = 12, dataLen = 3"),
            "the packet send")
        for _, args in ipairs({ {}, { 1, 2, 3, 4 }, { {}, 1, "x" } }) do
            T.raises("invalid arguments to method: Zor.ConnectionManager.SendMessage",
                function() cm:SendMessage(unpack(args)) end)
        end
        T.raises("number in the range of the parameter", function() cm:SendMessage(1, 70000, "x") end)
    end },

    { "members and variables", function()
        T.eq(cm:FindConnection(5), nil)
        T.eq(Zor.ConnectionManager.New, nil, "no script constructor")
        T.ok(string.find(tostring(cm), "ConnectionManager", 1, true), "__tostring")
        T.ok(cm == connectionManager, "__eq")
        T.eq(cm.onConnectCallback, nil)
        cm.onConnectCallback = function() end
        T.eq(tostring(cm.onConnectCallback), "Zor.OnConnectCallback", "a function becomes the callback type")
        cm.onConnectCallback = nil
        T.eq(cm.onConnectCallback, nil)
        T.raises("no overload for method takes '3' arguments", function() cm:SetPkgUin(1, 2) end)
        T.raises("Zor.OnDisconnectCallback expected", function()
            cm.onDisconnectCallback = Zor.OnConnectCallback(function() end)
        end)
    end },
}
