#pragma once
// Conversion between Lua tables and protocol-buffer messages through libprotobuf's reflection.
//
// Lua side of each field kind:
//   integers and floats        number; 64-bit integers also as decimal strings (see Decode)
//   bool                       boolean
//   string, bytes              string
//   enum                       its value name (a number is accepted when encoding; decoding gives
//                              the number for a value the type does not know)
//   message                    table
//   repeated                   array table 1..n
//   map                        table of key -> value
// Errors are raised as Lua errors naming the type and the field.
#include <google/protobuf/message.h>
#include <lua.hpp>

namespace Zor::luamods {

class ProtoCodec {
public:
    // Fills `message` from the table at `index`.
    static void Encode(lua_State* L, int index, google::protobuf::Message& message);
    // Pushes a table of the fields that are present in `message`. A 64-bit integer whose value a
    // Lua number holds exactly (|v| <= 2^53) comes as a number, any other as its decimal text.
    static void Decode(lua_State* L, const google::protobuf::Message& message);
};

} // namespace Zor::luamods
