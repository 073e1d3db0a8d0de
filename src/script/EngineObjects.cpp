#include "script/EngineObjects.h"

#include "engine/core/Format.h"
#include "script/Guard.h"
#include "script/LuaState.h"
#include "script/Objects.h"

#include <stdexcept>

namespace script {

void PushEngineObject(lua_State* L, engine::Object* object) {
    if (!object) {
        lua_pushnil(L);
        return;
    }
    LuaState& state = *LuaState::From(L);
    const ClassSlot* slot = nullptr;
    for (const engine::TypeInfo* t = &object->Type(); t && !slot; t = t->base) {
        slot = state.FindEngineSlot(t);
    }
    if (!slot) {
        throw std::logic_error("no class of " + std::string(object->Type().fullName) +
                               " is registered with the script state");
    }
    const auto& life = object->Life();
    HostBox box;
    box.kind = BoxKind::Engine;
    box.type = slot->id;
    box.keep = life;
    box.ptr = life.get();
    PushBox(L, std::move(box), life.get());
}

engine::Object* BoxObject(const HostBox& box) {
    return box.kind == BoxKind::Engine ? static_cast<engine::detail::ObjectLife*>(box.ptr)->object : nullptr;
}

engine::Object* ReadEngineObject(lua_State* L, int idx, const engine::TypeInfo& wanted) {
    if (lua_isnoneornil(L, idx)) {
        return nullptr;
    }
    HostBox* box = ToBox(L, idx);
    if (!box || box->kind != BoxKind::Engine) {
        ThrowArgError(L, idx, std::string(wanted.fullName));
    }
    engine::Object* object = BoxObject(*box);
    if (object && !object->Type().IsA(wanted)) {
        ThrowArgError(L, idx, std::string(wanted.fullName));
    }
    return object;
}

bool TestEngineObject(lua_State* L, int idx, const engine::TypeInfo& wanted) {
    if (lua_isnil(L, idx)) {
        return true;
    }
    HostBox* box = ToBox(L, idx);
    if (!box || box->kind != BoxKind::Engine) {
        return false;
    }
    engine::Object* object = BoxObject(*box);
    return !object || object->Type().IsA(wanted);
}

bool IsNilOrDestroyed(lua_State* L, int idx) {
    if (lua_isnoneornil(L, idx)) {
        return true;
    }
    HostBox* box = ToBox(L, idx);
    return box && box->kind == BoxKind::Engine && !BoxObject(*box);
}

int EngineObjectEq(lua_State* L) {
    return Guard(L, [L] {
        const int n = lua_gettop(L);
        if (n != 2) {
            throw std::runtime_error(engine::Format("no overload for method takes '{0}' arguments", n));
        }
        engine::Object* a = ReadEngineObject(L, 1, engine::Object::StaticType());
        engine::Object* b = ReadEngineObject(L, 2, engine::Object::StaticType());
        lua_pushboolean(L, a == b);
        return 1;
    });
}

std::string EngineObjectText(const HostBox& box) {
    engine::Object* object = BoxObject(box);
    return object ? object->ToString() : "null";
}

} // namespace script
