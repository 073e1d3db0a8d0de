#pragma once
// One Lua 5.1 state and everything the runtime keeps per state.
//
// The state is used on the main thread only. Construction opens the standard libraries, puts the
// runtime's module searcher in package.loaders[2] (after the preload searcher) and prepares the
// tables the runtime needs (object cache, handle identity, value-form metatables). Start() runs the
// runtime's own base script (value forms and helpers); the host registers its types in between.
//
// Every call into script code is a protected call with a traceback handler; a script error comes
// back as LuaScriptException and leaves the stack as it was.
#include "script/ClassSlot.h"
#include "script/LuaException.h"
#include "script/LuaHandle.h"
#include "script/TypeId.h"

#include <lua.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script {

class LuaBridgeBase;
class LuaValue;

// The value forms that the base script defines (tables with one metatable per kind).
enum class ValueForm : std::uint8_t { Vector2, Vector3, Vector4, Quaternion, Color, Rect, Count };

class LuaState {
public:
    // Reads a script file by its path relative to the script roots ("ui/login" for the module
    // ui.login, the name as given for DoFile). Returns the bytes, valid until the next read, or
    // nothing when there is no such file.
    using ReadHook = std::function<std::optional<std::span<const std::uint8_t>>(const std::string& path)>;

    explicit LuaState(ReadHook readHook = {});
    ~LuaState();
    LuaState(const LuaState&) = delete;
    LuaState& operator=(const LuaState&) = delete;

    // The raw state, for opening native modules; null after Dispose.
    lua_State* L() const { return L_; }
    // The runtime state of a raw state (or of one of its threads).
    static LuaState* From(lua_State* L);

    void SetReadHook(ReadHook readHook) { readHook_ = std::move(readHook); }
    const ReadHook& readHook() const { return readHook_; }

    // Runs the base script. Call once, after the host types are registered.
    void Start();
    bool Started() const { return started_; }

    void DoString(std::string_view text, std::string_view chunkName = "LuaState");
    LuaValue DoStringResult(std::string_view text, std::string_view chunkName = "LuaState");
    // Reads the file through the read hook and runs it as the chunk "@" + fileName.
    void DoFile(const std::string& fileName);
    LuaValue DoFileResult(const std::string& fileName);
    // The script require of the module name; the results are dropped.
    void Require(const std::string& moduleName);
    // The function at a dotted global path ("a.b.c"); null (and a log line) when missing.
    LuaFunctionPtr GetFunction(std::string_view dottedName);

    void StepGC(int stepSize = 10);
    // A frame's collection step paced by allocation: the deferred releases, then one incremental
    // step of as many kilobytes as the state allocated since the last such step, at most
    // `maxStepSize` (what is short of a kilobyte is carried over, what is above the most is not),
    // none when that is less than a kilobyte. Returns the step size.
    int StepGCByAllocation(int maxStepSize);
    // Bytes the state's allocator handed out since the state was made (frees not subtracted).
    std::uint64_t AllocatedBytes() const { return allocatedBytes_; }
    int MemoryCountKB() const;

    // Releases the deferred handles, closes the state. Safe to call twice.
    void Dispose();
    bool Disposed() const { return L_ == nullptr; }

    // ---- handles ----
    // The handle of the function (table) at idx, which must hold one; adds a hold when the value
    // already has a live handle.
    LuaFunctionPtr ReadFunction(int idx);
    LuaTablePtr ReadTable(int idx);
    // Frees a handle's reference (called by the handle).
    void FreeReference(int ref);
    std::size_t LiveHandleCount() const { return handles_.size(); }

    // ---- callback bridges ----
    std::shared_ptr<LuaBridgeBase> FindBridge(std::int64_t key);
    void RecordBridge(std::int64_t key, const std::shared_ptr<LuaBridgeBase>& bridge);
    // Releases one hold of the handle later: at the next StepGC (outside any script call) or when
    // the state is disposed. A null handle is ignored.
    void DeferRelease(std::shared_ptr<LuaHandle> handle);
    std::size_t DeferredReleaseCount() const { return deferred_.size(); }

    // ---- registered types ----
    ClassSlot& Slot(TypeId id);
    const ClassSlot* FindSlot(TypeId id) const;
    const ClassSlot* Base(const ClassSlot& slot) const;
    // True when `type` is `wanted` or derives from it through registered base links.
    bool IsA(TypeId type, TypeId wanted) const;
    // Slots of engine classes by their engine type information (for pushes by run-time class).
    void MapEngineType(const void* engineType, TypeId id) { engineTypes_[engineType] = id; }
    const ClassSlot* FindEngineSlot(const void* engineType) const;
    // The display name of a type: its registered full name, or `fallback`.
    std::string DisplayName(TypeId id, std::string_view fallback) const;
    // The classes and enums in the order of their first registration (the Registrar notes each).
    void NoteRegistration(const ClassSlot& slot) { registrationOrder_.push_back(&slot); }
    const std::vector<const ClassSlot*>& RegistrationOrder() const { return registrationOrder_; }
    // A member, a class or a base link of `changed` was registered (null: of a class reached as a
    // module), or a script added a field to its table: the flattened classes whose chain holds it
    // are taken back to their own members, to be flattened again on their next lookup
    // (script/ClassLookup.h). Leaves the stack as it was.
    void ClassLayoutChanged(const ClassSlot* changed);
    // The slot's lookup table was built.
    void LookupResolved(ClassSlot& slot);

    // ---- cached values in the registry ----
    int objectCacheRef() const { return objectCacheRef_; }
    int valueFormRef(ValueForm form) const { return valueFormRefs_[static_cast<int>(form)]; }
    int int64MetaRef(bool isUnsigned) const { return isUnsigned ? uint64MetaRef_ : int64MetaRef_; }
    int callbackMetaRef() const { return callbackMetaRef_; }
    // One closure per C function, the same value wherever it is registered (Lua 5.1 calls __eq
    // only when both operands have the raw-equal metamethod).
    void PushSharedFunction(lua_CFunction fn);
    // The __gc shared by every class table.
    static int CollectBox(lua_State* L);

    // Pushes the traceback handler used by every protected call.
    void PushErrorHandler();
    // The exception for the error text at idx ("message\nstack traceback:...").
    static LuaScriptException MakeScriptException(lua_State* L, int idx);

private:
    // The one handle per held script value (identity), made on the first read.
    template <typename Handle> std::shared_ptr<Handle> ReadHandle(int idx);
    void OpenRuntime();
    // Runs the function below `nargs` arguments with a traceback; throws on error.
    void ProtectedCall(int nargs, int nresults);
    void LoadChunk(std::span<const std::uint8_t> bytes, const std::string& chunkName);
    void ReleaseDeferred();
    static int Searcher(lua_State* L);
    static int ErrorHandler(lua_State* L);
    static void* Allocate(void* ud, void* ptr, std::size_t osize, std::size_t nsize);

    lua_State* L_ = nullptr;
    std::uint64_t allocatedBytes_ = 0;
    std::uint64_t pacedBytes_ = 0; // allocatedBytes_ up to the last paced step
    std::shared_ptr<detail::StateLink> link_;
    ReadHook readHook_;
    bool started_ = false;

    int errorHandlerRef_ = LUA_NOREF;
    int identityRef_ = LUA_NOREF;    // value -> registry reference, for handles
    int objectCacheRef_ = LUA_NOREF; // identity key -> userdata, weak values
    int sharedFunctionsRef_ = LUA_NOREF;
    int valueFormRefs_[static_cast<int>(ValueForm::Count)] = {};
    int int64MetaRef_ = LUA_NOREF;
    int uint64MetaRef_ = LUA_NOREF;
    int callbackMetaRef_ = LUA_NOREF;

    std::unordered_map<int, std::weak_ptr<LuaHandle>> handles_;
    std::unordered_map<std::int64_t, std::weak_ptr<LuaBridgeBase>> bridges_;
    std::vector<std::shared_ptr<LuaHandle>> deferred_;
    std::unordered_map<TypeId, std::unique_ptr<ClassSlot>> slots_;
    std::vector<const ClassSlot*> registrationOrder_;
    std::vector<ClassSlot*> resolvedSlots_; // slots whose lookup table is built
    std::unordered_map<const void*, TypeId> engineTypes_;
};

} // namespace script
