-- The game's messages (demo.proto) through protobuf_c.
local protobuf = require("protobuf_c")

local messages = {}

function messages.Register(path)
    local f = assert(io.open(path or "PersistentData/protos/proto.pb", "rb"))
    local set = f:read("*a")
    f:close()
    assert(protobuf.register(set))
    print("[demo] messages registered")
end

function messages.Encode(name, t)
    return protobuf.encode("demo." .. name, t)
end

function messages.Decode(name, bytes)
    return protobuf.decode("demo." .. name, bytes)
end

return messages
