-- The game's messages (demo.proto) through protobuf_c.
local protobuf = require("protobuf_c")
local log = require("game.log")

-- The command numbers of the packets that carry them (demo.proto; 1 and 2 are the host's own).
local messages = { Hello = 100, Welcome = 101, Guess = 102, Verdict = 103, Bye = 104 }

function messages.Register(path)
    -- The descriptors the launcher installed (the persistent root's protos/proto.pb).
    local f = assert(io.open(path or (Zor.Utility.GetRuntimePersistentDataPath() .. "/protos/proto.pb"), "rb"))
    local set = f:read("*a")
    f:close()
    assert(protobuf.register(set))
    log.Info("messages registered")
end

function messages.Encode(name, t)
    return protobuf.encode("demo." .. name, t)
end

function messages.Decode(name, bytes)
    return protobuf.decode("demo." .. name, bytes)
end

return messages
