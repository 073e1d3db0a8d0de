-- A game script's network module: it sets the three callbacks on the host's connection manager,
-- connects by id, says hello with an enciphered body once connected, and keeps what the server
-- answers (deciphered when the packet says so).
local Net = { events = {}, messages = {} }

local FLAG_ENCIPHERED = 4
local CMD_HELLO = 300

function Net.Start(manager, id, port, key)
    Net.manager = manager
    Net.key = key
    manager.onConnectCallback = Zor.OnConnectCallback(Net.OnConnect, Net)
    manager.onDisconnectCallback = Zor.OnDisconnectCallback(Net.OnDisconnect, Net)
    manager.onMessageCallback = Zor.OnMessageCallback(Net.OnMessage, Net)
    manager:SetXXTEACommonKey(key)
    manager:SetPkgFlag(FLAG_ENCIPHERED)
    manager:SetPkgUin(1001)
    manager:SetPkgRoleId(7)
    manager:Connect(id, "127.0.0.1", port)
end

function Net:OnConnect(id)
    self.events[#self.events + 1] = "connect " .. id
    self.manager:SendMessage(id, CMD_HELLO, "hello")
end

function Net:OnDisconnect(id)
    self.events[#self.events + 1] = "disconnect " .. id
end

-- Odd commands carry enciphered bodies in this game's protocol.
function Net:OnMessage(id, cmd, body)
    self.events[#self.events + 1] = "message " .. id .. " " .. cmd
    local text = body
    if cmd % 2 == 1 then
        text = self.manager:XXTEA_De(body, self.key)
    end
    self.messages[#self.messages + 1] = { cmd = cmd, size = #body, text = text }
end

return Net
