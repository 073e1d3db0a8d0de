// ConnectionManager for the scripts. No script constructor: the scripts find the component on its
// scene object. SendMessage dispatches by count to the engine's message sending by method name
// (1 and 2 parameters, and 3 whose first is the method name) or to the packet send (connection
// id, command, body); with three arguments the packet send is tried first, so a numeric id never
// reads as a method name.
#include "bindings/Wrap.h"
#include "bindings/Wraps.h"
#include "engine/core/GameObject.h"
#include "net/ConnectionManager.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace Zor {
namespace {

// The bytes of a script's string as they stand on the stack (the decipher copies them once).
struct ScriptBytes {
    std::span<const std::uint8_t> bytes;
};
// The plain bytes, exactly the deciphered length; nil when the cipher text was refused.
struct PlainBytes {
    std::optional<std::span<const std::uint8_t>> bytes;
};

} // namespace
} // namespace Zor

namespace script {

// Read as a byte buffer is (a string, nil for none), without copying.
template <> struct Stack<Zor::ScriptBytes> {
    static Zor::ScriptBytes Read(lua_State* L, int idx) {
        if (lua_isnoneornil(L, idx)) {
            return {};
        }
        if (lua_type(L, idx) != LUA_TSTRING) {
            ThrowArgError(L, idx, "string");
        }
        std::size_t len = 0;
        const auto* s = reinterpret_cast<const std::uint8_t*>(lua_tolstring(L, idx, &len));
        return {{s, len}};
    }
    static bool Test(lua_State* L, int idx) { return Stack<std::vector<std::uint8_t>>::Test(L, idx); }
};

template <> struct Stack<Zor::PlainBytes> {
    static void Push(lua_State* L, const Zor::PlainBytes& v) {
        if (v.bytes) {
            lua_pushlstring(L, reinterpret_cast<const char*>(v.bytes->data()), v.bytes->size());
        } else {
            lua_pushnil(L);
        }
    }
};

} // namespace script

namespace Zor {
namespace {

using CM = ConnectionManager;

// A connection is opaque to the scripts (they have no class for it): the same value while the
// id names the same connection, nil when it names none.
int FindConnection(lua_State* L) {
    return script::Guard(L, [L] {
        int n = lua_gettop(L);
        if (n != 2) {
            throw std::runtime_error(engine::Format("no overload for method takes '{0}' arguments", n));
        }
        CM& self = Wrap::detail::Self<CM>(L);
        std::shared_ptr<Connection> connection = self.FindConnection(script::Stack<int>::Read(L, 2));
        if (connection) {
            lua_pushlightuserdata(L, connection.get());
        } else {
            lua_pushnil(L);
        }
        return 1;
    });
}

engine::MessageValue ToMessageValue(const script::LuaValue& v) {
    using Kind = script::LuaValue::Kind;
    switch (v.kind()) {
    case Kind::Nil:
        return {};
    case Kind::Boolean:
        return v.AsBool();
    case Kind::Number: {
        double d = v.AsNumber();
        if (d == std::trunc(d) && d >= -2147483648.0 && d <= 2147483647.0) {
            return static_cast<int>(d);
        }
        return static_cast<float>(d);
    }
    case Kind::String:
        return v.AsString();
    default:
        throw std::invalid_argument("invalid arguments to method: Zor.ConnectionManager.SendMessage");
    }
}

// The engine's SendMessageOptions: 0 requires a receiver, 1 does not.
void SendByName(CM& self, const std::string& methodName) {
    self.gameObject()->SendMessage(methodName);
}
void SendByNameValue(CM& self, const std::string& methodName, const script::LuaValue& value) {
    self.gameObject()->SendMessage(methodName, ToMessageValue(value));
}
void SendByNameValueOptions(CM& self, const std::string& methodName, const script::LuaValue& value,
                            int options) {
    self.gameObject()->SendMessage(methodName, ToMessageValue(value), options == 0);
}

PlainBytes XXTEA_De(CM& self, ScriptBytes lsb, std::string_view key) {
    return {self.XXTEA_De(lsb.bytes, key, false)};
}
PlainBytes XXTEA_DeBase64(CM& self, ScriptBytes lsb, std::string_view key, bool isBase64Decode) {
    return {self.XXTEA_De(lsb.bytes, key, isBase64Decode)};
}

} // namespace

void Zor_ConnectionManagerWrap::Register(script::Registrar& r) {
    Wrap::Class<CM, engine::Behaviour>(r, "ConnectionManager")
        .Method<&CM::SetPkgUin>("SetPkgUin")
        .Method<&CM::SetPkgRoleId>("SetPkgRoleId")
        .Method<&CM::SetPkgFlag>("SetPkgFlag")
        .Function("FindConnection", &FindConnection)
        .Method<&CM::Connect>("Connect")
        .Method<&CM::ConnectWS>("ConnectWS")
        .Overloads<&SendByName, &SendByNameValue, &CM::SendMessage, &SendByNameValueOptions>("SendMessage")
        .Method<&CM::Disconnect>("Disconnect")
        .Method<&CM::CloseAllConnections>("CloseAllConnections")
        .Overloads<&XXTEA_De, &XXTEA_DeBase64>("XXTEA_De")
        .Method<&CM::SetXXTEACommonKey>("SetXXTEACommonKey")
        .Eq()
        .ToString()
        .Var<&CM::onConnectCallback>("onConnectCallback")
        .Var<&CM::onDisconnectCallback>("onDisconnectCallback")
        .Var<&CM::onMessageCallback>("onMessageCallback");
}

} // namespace Zor
