-- The connection to the example server through the host's connection manager: one connection
-- (id 1), the three callbacks, the common key and flag bit 4 so every body goes out enciphered.
-- The server enciphers its answers with the same key; they are deciphered here before the game
-- sees them.
local log = require("game.log")
local net = {}

local CONNECTION = 1
local FLAG_ENCIPHERED = 4

-- handlers: OnConnect(), OnMessage(cmd, plainBody), OnDisconnect()
function net.Open(address, port, key, handlers)
    net.handlers = handlers
    net.key = key
    net.address = address .. ":" .. port
    -- The manager is a component of the launcher object, which survives scene loads.
    local manager = Engine.GameObject.Find("Launcher"):AddComponent("Zor.ConnectionManager")
    net.manager = manager
    manager.onConnectCallback = Zor.OnConnectCallback(net.OnConnect, net)
    manager.onDisconnectCallback = Zor.OnDisconnectCallback(net.OnDisconnect, net)
    manager.onMessageCallback = Zor.OnMessageCallback(net.OnMessage, net)
    manager:SetXXTEACommonKey(key)
    manager:SetPkgFlag(FLAG_ENCIPHERED)
    log.Info("connecting to " .. net.address)
    manager:Connect(CONNECTION, address, tonumber(port))
end

function net.Send(cmd, body)
    net.manager:SendMessage(CONNECTION, cmd, body)
end

function net:OnConnect(id)
    log.Info("connected to " .. self.address .. " (connection " .. id .. ")")
    self.handlers.OnConnect()
end

function net:OnDisconnect(id)
    self.handlers.OnDisconnect()
end

function net:OnMessage(id, cmd, body)
    local plain = self.manager:XXTEA_De(body, self.key)
    if not plain then
        log.Error("command " .. cmd .. " did not decipher with the common key")
        return
    end
    self.handlers.OnMessage(cmd, plain)
end

return net
