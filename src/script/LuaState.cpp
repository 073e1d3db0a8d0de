#include "script/LuaState.h"

#include "engine/core/Log.h"
#include "script/BaseScript.h"
#include "script/CallbackBase.h"
#include "script/ClassLookup.h"
#include "script/EngineObjects.h"
#include "script/Guard.h"
#include "script/HostBox.h"
#include "script/Int64.h"
#include "script/LuaCall.h"
#include "script/LuaException.h"
#include "script/LuaValue.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

namespace script {

namespace {

constexpr const char* kValueFormNames[] = {"Vector2", "Vector3", "Vector4", "Quaternion", "Color", "Rect"};
constexpr std::string_view kTracebackMarker = "\nstack traceback:";

int Panic(lua_State* L) {
    const char* message = lua_tostring(L, -1);
    throw std::runtime_error(std::string("unprotected error in the script state: ") +
                             (message ? message : "(no message)"));
}

int IsNullOrDestroyed(lua_State* L) {
    lua_pushboolean(L, IsNilOrDestroyed(L, 1));
    return 1;
}

int NewRef(lua_State* L) {
    return luaL_ref(L, LUA_REGISTRYINDEX);
}

int AbsIndex(lua_State* L, int idx) {
    return idx > 0 || idx <= LUA_REGISTRYINDEX ? idx : lua_gettop(L) + idx + 1;
}

} // namespace

LuaScriptException LuaState::MakeScriptException(lua_State* L, int idx) {
    std::size_t len = 0;
    const char* text = lua_tolstring(L, idx, &len);
    std::string full = text ? std::string(text, len) : std::string("(error object is not a string)");
    auto pos = full.find(kTracebackMarker);
    if (pos == std::string::npos) {
        return LuaScriptException(full, "");
    }
    return LuaScriptException(full.substr(0, pos), full.substr(pos + 1));
}

LuaState::LuaState(ReadHook readHook)
    : link_(std::make_shared<detail::StateLink>()), readHook_(std::move(readHook)) {
    link_->state = this;
    L_ = lua_newstate(&Allocate, this);
    if (!L_) {
        throw std::bad_alloc();
    }
    lua_atpanic(L_, &Panic);
    luaL_openlibs(L_);
    OpenRuntime();
}

LuaState::~LuaState() {
    Dispose();
}

void* LuaState::Allocate(void* ud, void* ptr, std::size_t osize, std::size_t nsize) {
    if (nsize == 0) {
        std::free(ptr);
        return nullptr;
    }
    void* block = std::realloc(ptr, nsize);
    if (block && nsize > osize) {
        static_cast<LuaState*>(ud)->allocatedBytes_ += nsize - osize; // osize is 0 for a new block
    }
    return block;
}

LuaState* LuaState::From(lua_State* L) {
    void* ud = nullptr;
    lua_getallocf(L, &ud);
    return static_cast<LuaState*>(ud);
}

void LuaState::OpenRuntime() {
    lua_State* L = L_;
    // The traceback handler keeps debug.traceback as it was at start, whatever scripts do to it.
    lua_getglobal(L, "debug");
    lua_getfield(L, -1, "traceback");
    lua_pushcclosure(L, &ErrorHandler, 1);
    errorHandlerRef_ = NewRef(L);
    lua_pop(L, 1);

    lua_newtable(L);
    identityRef_ = NewRef(L);

    lua_newtable(L);
    lua_newtable(L);
    lua_pushliteral(L, "v");
    lua_setfield(L, -2, "__mode");
    lua_setmetatable(L, -2);
    objectCacheRef_ = NewRef(L);

    lua_newtable(L);
    sharedFunctionsRef_ = NewRef(L);

    for (int i = 0; i < static_cast<int>(ValueForm::Count); ++i) {
        lua_newtable(L);
        lua_pushstring(L, kValueFormNames[i]);
        lua_setfield(L, -2, "__typename");
        valueFormRefs_[i] = NewRef(L);
    }

    detail::OpenInt64(L, int64MetaRef_, uint64MetaRef_);
    callbackMetaRef_ = detail::CreateCallbackMetatable(L);

    // package.loaders[2] = our searcher; the standard file searchers move up by one.
    lua_getglobal(L, "package");
    lua_getfield(L, -1, "loaders");
    int n = static_cast<int>(lua_objlen(L, -1));
    for (int i = n; i >= 2; --i) {
        lua_rawgeti(L, -1, i);
        lua_rawseti(L, -2, i + 1);
    }
    lua_pushcfunction(L, &Searcher);
    lua_rawseti(L, -2, 2);
    lua_pop(L, 2);
}

int LuaState::ErrorHandler(lua_State* L) {
    if (!lua_isstring(L, 1)) {
        if (!luaL_callmeta(L, 1, "__tostring") || !lua_isstring(L, -1)) {
            lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
        lua_replace(L, 1);
    }
    if (!lua_isfunction(L, lua_upvalueindex(1))) {
        return 1;
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushinteger(L, 2);
    lua_call(L, 2, 1);
    return 1;
}

int LuaState::Searcher(lua_State* L) {
    return Guard(L, [L] {
        std::string path = luaL_checkstring(L, 1);
        for (char& c : path) {
            if (c == '.') {
                c = '/';
            }
        }
        LuaState* self = From(L);
        std::optional<std::span<const std::uint8_t>> bytes;
        if (self->readHook_) {
            bytes = self->readHook_(path);
        }
        if (!bytes) {
            lua_pushfstring(L, "\n\tno file '%s' in the script reader", path.c_str());
            return 1;
        }
        std::string chunkName = "@" + path;
        if (luaL_loadbuffer(L, reinterpret_cast<const char*>(bytes->data()), bytes->size(),
                            chunkName.c_str()) != 0) {
            return lua_error(L);
        }
        return 1;
    });
}

void LuaState::PushErrorHandler() {
    lua_rawgeti(L_, LUA_REGISTRYINDEX, errorHandlerRef_);
}

void LuaState::ProtectedCall(int nargs, int nresults) {
    lua_State* L = L_;
    int base = lua_gettop(L) - nargs; // the function
    PushErrorHandler();
    lua_insert(L, base);
    int status = lua_pcall(L, nargs, nresults, base);
    if (status != 0) {
        LuaScriptException error = MakeScriptException(L, -1);
        lua_settop(L, base - 1);
        throw error;
    }
    lua_remove(L, base);
}

void LuaState::LoadChunk(std::span<const std::uint8_t> bytes, const std::string& chunkName) {
    if (luaL_loadbuffer(L_, reinterpret_cast<const char*>(bytes.data()), bytes.size(), chunkName.c_str()) !=
        0) {
        LuaScriptException error = MakeScriptException(L_, -1);
        lua_pop(L_, 1);
        throw error;
    }
}

void LuaState::Start() {
    if (!L_ || started_) {
        return;
    }
    std::string_view text = detail::kBaseScript;
    LoadChunk({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, detail::kBaseScriptName);
    lua_newtable(L_);
    for (int i = 0; i < static_cast<int>(ValueForm::Count); ++i) {
        lua_rawgeti(L_, LUA_REGISTRYINDEX, valueFormRefs_[i]);
        lua_setfield(L_, -2, kValueFormNames[i]);
    }
    lua_pushcfunction(L_, &IsNullOrDestroyed);
    lua_setfield(L_, -2, "IsNull");
    ProtectedCall(1, 0);
    started_ = true;
}

void LuaState::DoString(std::string_view text, std::string_view chunkName) {
    if (!L_) {
        return;
    }
    LoadChunk({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, std::string(chunkName));
    ProtectedCall(0, 0);
}

LuaValue LuaState::DoStringResult(std::string_view text, std::string_view chunkName) {
    if (!L_) {
        return {};
    }
    LoadChunk({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, std::string(chunkName));
    ProtectedCall(0, 1);
    LuaValue value = LuaValue::Read(L_, -1);
    lua_pop(L_, 1);
    return value;
}

void LuaState::DoFile(const std::string& fileName) {
    if (!L_) {
        return;
    }
    auto bytes = readHook_ ? readHook_(fileName) : std::nullopt;
    if (!bytes) {
        throw LuaScriptException("cannot open " + fileName, "");
    }
    LoadChunk(*bytes, "@" + fileName);
    ProtectedCall(0, 0);
}

LuaValue LuaState::DoFileResult(const std::string& fileName) {
    if (!L_) {
        return {};
    }
    auto bytes = readHook_ ? readHook_(fileName) : std::nullopt;
    if (!bytes) {
        throw LuaScriptException("cannot open " + fileName, "");
    }
    LoadChunk(*bytes, "@" + fileName);
    ProtectedCall(0, 1);
    LuaValue value = LuaValue::Read(L_, -1);
    lua_pop(L_, 1);
    return value;
}

void LuaState::Require(const std::string& moduleName) {
    if (!L_) {
        return;
    }
    lua_getglobal(L_, "require");
    lua_pushlstring(L_, moduleName.data(), moduleName.size());
    ProtectedCall(1, 0);
}

LuaFunctionPtr LuaState::GetFunction(std::string_view dottedName) {
    if (!L_) {
        return nullptr;
    }
    int top = lua_gettop(L_);
    lua_pushvalue(L_, LUA_GLOBALSINDEX);
    std::size_t start = 0;
    while (true) {
        std::size_t dot = dottedName.find('.', start);
        std::string_view part =
            dottedName.substr(start, dot == std::string_view::npos ? dottedName.npos : dot - start);
        if (!lua_istable(L_, -1)) {
            lua_settop(L_, top);
            engine::Log::Warning("[script] function {0} not found", dottedName);
            return nullptr;
        }
        lua_pushlstring(L_, part.data(), part.size());
        lua_rawget(L_, -2);
        lua_remove(L_, -2);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    LuaFunctionPtr fn;
    if (lua_isfunction(L_, -1)) {
        fn = ReadFunction(-1);
    } else {
        engine::Log::Warning("[script] function {0} not found", dottedName);
    }
    lua_settop(L_, top);
    return fn;
}

void LuaState::StepGC(int stepSize) {
    if (!L_) {
        return;
    }
    ReleaseDeferred();
    lua_gc(L_, LUA_GCSTEP, stepSize);
}

int LuaState::StepGCByAllocation(int maxStepSize) {
    if (!L_) {
        return 0;
    }
    ReleaseDeferred();
    const std::uint64_t kilobytes = (allocatedBytes_ - pacedBytes_) / 1024;
    if (kilobytes == 0 || maxStepSize < 1) {
        return 0;
    }
    if (kilobytes > static_cast<std::uint64_t>(maxStepSize)) {
        // Lua's own steps, driven by the same allocation, collect the rest: carrying it over would
        // only pay that debt twice.
        pacedBytes_ = allocatedBytes_;
    } else {
        pacedBytes_ += kilobytes * 1024; // what is short of a kilobyte counts towards the next step
    }
    const int stepSize = static_cast<int>(std::min<std::uint64_t>(kilobytes, maxStepSize));
    lua_gc(L_, LUA_GCSTEP, stepSize);
    return stepSize;
}

int LuaState::MemoryCountKB() const {
    return L_ ? lua_gc(L_, LUA_GCCOUNT, 0) : 0;
}

void LuaState::Dispose() {
    if (!L_) {
        return;
    }
    ReleaseDeferred();
    bridges_.clear();
    // From here on handles read as released and their destructors leave the state alone; the
    // boxes collected by lua_close may still drop the last owner of a handle.
    link_->state = nullptr;
    handles_.clear();
    lua_close(L_);
    L_ = nullptr;
    slots_.clear();
    engineTypes_.clear();
}

void LuaState::ReleaseDeferred() {
    std::vector<std::shared_ptr<LuaHandle>> pending;
    pending.swap(deferred_);
    for (auto& handle : pending) {
        handle->Release();
    }
}

template <typename Handle> std::shared_ptr<Handle> LuaState::ReadHandle(int idx) {
    lua_State* L = L_;
    idx = AbsIndex(L, idx);
    lua_rawgeti(L, LUA_REGISTRYINDEX, identityRef_);
    lua_pushvalue(L, idx);
    lua_rawget(L, -2);
    if (lua_type(L, -1) == LUA_TNUMBER) {
        int ref = static_cast<int>(lua_tointeger(L, -1));
        lua_pop(L, 2);
        auto it = handles_.find(ref);
        if (it != handles_.end()) {
            if (auto handle = it->second.lock(); handle && handle->IsAlive()) {
                handle->AddHold();
                return std::static_pointer_cast<Handle>(handle);
            }
        }
    } else {
        lua_pop(L, 2);
    }
    lua_pushvalue(L, idx);
    int ref = NewRef(L);
    lua_rawgeti(L, LUA_REGISTRYINDEX, identityRef_);
    lua_pushvalue(L, idx);
    lua_pushinteger(L, ref);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    auto handle = std::make_shared<Handle>(link_, ref);
    handles_[ref] = handle;
    return handle;
}

LuaFunctionPtr LuaState::ReadFunction(int idx) {
    return ReadHandle<LuaFunction>(idx);
}

LuaTablePtr LuaState::ReadTable(int idx) {
    return ReadHandle<LuaTable>(idx);
}

void LuaState::FreeReference(int ref) {
    lua_State* L = L_;
    if (!L || ref <= 0) {
        return;
    }
    lua_rawgeti(L, LUA_REGISTRYINDEX, identityRef_);
    lua_rawgeti(L, LUA_REGISTRYINDEX, ref);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    luaL_unref(L, LUA_REGISTRYINDEX, ref);
    handles_.erase(ref);
}

std::shared_ptr<LuaBridgeBase> LuaState::FindBridge(std::int64_t key) {
    auto it = bridges_.find(key);
    if (it == bridges_.end()) {
        return nullptr;
    }
    auto bridge = it->second.lock();
    if (!bridge) {
        bridges_.erase(it);
    }
    return bridge;
}

void LuaState::RecordBridge(std::int64_t key, const std::shared_ptr<LuaBridgeBase>& bridge) {
    if (key >= 1) {
        bridges_[key] = bridge;
    }
}

void LuaState::DeferRelease(std::shared_ptr<LuaHandle> handle) {
    if (handle) {
        deferred_.push_back(std::move(handle));
    }
}

ClassSlot& LuaState::Slot(TypeId id) {
    auto& slot = slots_[id];
    if (!slot) {
        slot = std::make_unique<ClassSlot>();
        slot->id = id;
    }
    return *slot;
}

void LuaState::ClassLayoutChanged(const ClassSlot* changed) {
    if (!L_) {
        return;
    }
    const auto reaches = [&](const ClassSlot& slot) {
        int depth = 0;
        for (const ClassSlot* c = &slot; c && depth < 64;
             c = c->baseId ? FindSlot(c->baseId) : nullptr, ++depth) {
            if (c == changed || (c->baseId && c->baseId == changed->id)) {
                return true;
            }
        }
        return false;
    };
    std::erase_if(resolvedSlots_, [&](ClassSlot* slot) {
        if (changed && !reaches(*slot)) {
            return false;
        }
        Unflatten(L_, *slot);
        return true;
    });
}

void LuaState::LookupResolved(ClassSlot& slot) {
    slot.resolved = true;
    resolvedSlots_.push_back(&slot);
}

const ClassSlot* LuaState::FindSlot(TypeId id) const {
    auto it = slots_.find(id);
    return it == slots_.end() ? nullptr : it->second.get();
}

const ClassSlot* LuaState::Base(const ClassSlot& slot) const {
    return slot.baseId ? FindSlot(slot.baseId) : nullptr;
}

bool LuaState::IsA(TypeId type, TypeId wanted) const {
    if (type == wanted) {
        return true;
    }
    for (const ClassSlot* s = FindSlot(type); s; s = Base(*s)) {
        if (s->id == wanted) {
            return true;
        }
    }
    return false;
}

const ClassSlot* LuaState::FindEngineSlot(const void* engineType) const {
    auto it = engineTypes_.find(engineType);
    return it == engineTypes_.end() ? nullptr : FindSlot(it->second);
}

std::string LuaState::DisplayName(TypeId id, std::string_view fallback) const {
    const ClassSlot* slot = FindSlot(id);
    return slot && !slot->fullName.empty() ? slot->fullName : std::string(fallback);
}

void LuaState::PushSharedFunction(lua_CFunction fn) {
    lua_State* L = L_;
    lua_rawgeti(L, LUA_REGISTRYINDEX, sharedFunctionsRef_);
    lua_pushlightuserdata(L, reinterpret_cast<void*>(fn));
    lua_rawget(L, -2);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushcfunction(L, fn);
        lua_pushlightuserdata(L, reinterpret_cast<void*>(fn));
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_remove(L, -2);
}

int LuaState::CollectBox(lua_State* L) {
    if (HostBox* box = ToBox(L, 1)) {
        box->magic = 0;
        std::destroy_at(box);
    }
    return 0;
}

} // namespace script
