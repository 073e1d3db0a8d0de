// protobuf_c: protocol-buffer messages for the scripts, on libprotobuf's descriptor pool and
// dynamic messages. Each Lua state has its own pool (a userdata in the registry, freed with the
// state). See docs/lua-modules.md for the script interface.
#include "luamods/LuaCFunction.h"
#include "luamods/LuaModules.h"
#include "luamods/protobuf/ProtoCodec.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include <memory>
#include <string>

namespace {

using namespace google::protobuf;
using Zor::luamods::Guarded;
using Zor::luamods::ProtoCodec;

constexpr const char* kContextMeta = "zor.protobuf_c.context.meta";
constexpr const char* kContextKey = "zor.protobuf_c.context";

class ErrorText : public DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& filename, const std::string& element_name, const Message*, ErrorLocation,
                  const std::string& message) override {
        if (!text.empty())
            text += "; ";
        text += filename + ": " + element_name + ": " + message;
    }
    std::string text;
};

struct Context {
    DescriptorPool pool;
    DynamicMessageFactory factory{&pool};
};

Context& GetContext(lua_State* L) {
    return **static_cast<std::unique_ptr<Context>*>(lua_touserdata(L, lua_upvalueindex(1)));
}

const Descriptor* CheckType(lua_State* L, Context& ctx, int idx) {
    const char* name = luaL_checkstring(L, idx);
    const Descriptor* d = ctx.pool.FindMessageTypeByName(name);
    if (!d)
        luaL_error(L, "protobuf_c: unknown message type '%s'", name);
    return d;
}

// register(bytes): adds every file of a serialized FileDescriptorSet. Files may come in any
// order; one already registered with the same content is skipped.
int l_register(lua_State* L) {
    Context& ctx = GetContext(L);
    std::size_t len = 0;
    const char* data = luaL_checklstring(L, 1, &len);
    FileDescriptorSet set;
    if (!set.ParseFromArray(data, static_cast<int>(len)))
        return luaL_error(L, "protobuf_c: register: the bytes are not a FileDescriptorSet");
    std::vector<const FileDescriptorProto*> pending;
    for (const FileDescriptorProto& file : set.file())
        pending.push_back(&file);
    while (!pending.empty()) {
        std::vector<const FileDescriptorProto*> waiting;
        for (const FileDescriptorProto* file : pending) {
            bool ready = true;
            for (const std::string& dep : file->dependency())
                ready = ready && ctx.pool.FindFileByName(dep) != nullptr;
            if (!ready) {
                waiting.push_back(file);
                continue;
            }
            ErrorText errors;
            if (!ctx.pool.BuildFileCollectingErrors(*file, &errors))
                return luaL_error(L, "protobuf_c: register: %s", errors.text.c_str());
        }
        if (waiting.size() == pending.size())
            return luaL_error(L, "protobuf_c: register: '%s' imports a file that is not in the set",
                              waiting.front()->name().c_str());
        pending.swap(waiting);
    }
    lua_pushboolean(L, 1);
    return 1;
}

int l_has_type(lua_State* L) {
    lua_pushboolean(L, GetContext(L).pool.FindMessageTypeByName(luaL_checkstring(L, 1)) != nullptr);
    return 1;
}

int l_encode(lua_State* L) {
    Context& ctx = GetContext(L);
    const Descriptor* d = CheckType(L, ctx, 1);
    luaL_checktype(L, 2, LUA_TTABLE);
    std::unique_ptr<Message> message(ctx.factory.GetPrototype(d)->New());
    ProtoCodec::Encode(L, 2, *message);
    if (!message->IsInitialized())
        return luaL_error(L, "protobuf_c: encode '%s': missing required fields: %s", d->full_name().c_str(),
                          message->InitializationErrorString().c_str());
    std::string bytes;
    if (!message->SerializeToString(&bytes))
        return luaL_error(L, "protobuf_c: encode '%s' failed", d->full_name().c_str());
    lua_pushlstring(L, bytes.data(), bytes.size());
    return 1;
}

int l_decode(lua_State* L) {
    Context& ctx = GetContext(L);
    const Descriptor* d = CheckType(L, ctx, 1);
    std::size_t len = 0;
    const char* data = luaL_checklstring(L, 2, &len);
    std::unique_ptr<Message> message(ctx.factory.GetPrototype(d)->New());
    if (!message->ParsePartialFromArray(data, static_cast<int>(len)))
        return luaL_error(L, "protobuf_c: decode '%s': the bytes are not a valid message",
                          d->full_name().c_str());
    ProtoCodec::Decode(L, *message);
    return 1;
}

int context_gc(lua_State* L) {
    static_cast<std::unique_ptr<Context>*>(luaL_checkudata(L, 1, kContextMeta))->~unique_ptr();
    return 0;
}

const luaL_Reg kModule[] = {{"register", Guarded<l_register>},
                            {"has_type", Guarded<l_has_type>},
                            {"encode", Guarded<l_encode>},
                            {"decode", Guarded<l_decode>},
                            {nullptr, nullptr}};

} // namespace

extern "C" int luaopen_protobuf_c(lua_State* L) {
    // One context per state, made once and shared by the module functions as their upvalue.
    lua_getfield(L, LUA_REGISTRYINDEX, kContextKey);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        void* slot = lua_newuserdata(L, sizeof(std::unique_ptr<Context>));
        new (slot) std::unique_ptr<Context>(std::make_unique<Context>());
        if (luaL_newmetatable(L, kContextMeta)) {
            lua_pushcfunction(L, context_gc);
            lua_setfield(L, -2, "__gc");
        }
        lua_setmetatable(L, -2);
        lua_pushvalue(L, -1);
        lua_setfield(L, LUA_REGISTRYINDEX, kContextKey);
    }
    // luaL_register with upvalues: build the table by hand, then publish it as "protobuf_c".
    luaL_findtable(L, LUA_REGISTRYINDEX, "_LOADED", 1);
    lua_getfield(L, -1, "protobuf_c");
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushvalue(L, -1);
        lua_setfield(L, -3, "protobuf_c");
    }
    lua_remove(L, -2); // _LOADED
    for (const luaL_Reg* f = kModule; f->name; ++f) {
        lua_pushvalue(L, -2);
        lua_pushcclosure(L, f->func, 1);
        lua_setfield(L, -2, f->name);
    }
    lua_remove(L, -2); // the context
    lua_pushvalue(L, -1);
    lua_setglobal(L, "protobuf_c");
    return 1;
}
