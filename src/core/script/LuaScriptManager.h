#pragma once
// The single owner of the script state. Init creates the state (with the runtime's module
// searcher reading through LuaFileUtils), opens the native modules, empties the stack, has every
// host type registered and starts the state. Without a state every operation does nothing.
//
// A script error comes back as script::LuaScriptException with the script's message and
// traceback; the state stays usable.
#include "script/LuaHandle.h"
#include "script/LuaState.h"
#include "script/LuaValue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Zor {

class LuaScriptManager {
public:
    // Registers the host types, enumerations and callback constructors into a new state and
    // fills the callback bridge; runs after the native modules, before the state starts.
    using RegisterStep = std::function<void(script::LuaState&)>;

    static LuaScriptManager& Instance();

    // The registration step every later Init uses (the executable installs the full binding
    // tree); none by default.
    static void SetRegisterStep(RegisterStep step);

    void Init();
    void Init(const RegisterStep& registerStep);

    // Runs the text (UTF-8) as the named chunk. DoString<script::LuaValue> gives its first
    // result (nil when none or without a state).
    template <typename R = void> R DoString(std::string_view str, std::string_view chunkName) {
        if constexpr (std::is_void_v<R>) {
            if (_luaState)
                _luaState->DoString(str, chunkName);
        } else {
            static_assert(std::is_same_v<R, script::LuaValue>);
            return _luaState ? _luaState->DoStringResult(str, chunkName) : script::LuaValue();
        }
    }
    // Reads the file through the resolver and runs it as the chunk "@" + fileName; a missing
    // file is a script error naming it.
    template <typename R = void> R DoFile(const std::string& fileName) {
        if constexpr (std::is_void_v<R>) {
            if (_luaState)
                _luaState->DoFile(fileName);
        } else {
            static_assert(std::is_same_v<R, script::LuaValue>);
            return _luaState ? _luaState->DoFileResult(fileName) : script::LuaValue();
        }
    }
    // The script require of the module name; the results are dropped.
    void Require(const std::string& fileName);
    // The global function at a dotted path; null (and a log line) when missing or without a state.
    script::LuaFunctionPtr GetLuaFunc(std::string_view funcName);
    // One incremental collection step of size 10.
    void StepGC();
    // The script heap in kilobytes; 0 without a state.
    int GetMemoryCount() const;
    // Disposes the state and with it the resolver (its folders and hook). Nothing without a state.
    void Destroy();

    script::LuaState* luaState() const { return _luaState.get(); }

private:
    LuaScriptManager() = default;

    std::unique_ptr<script::LuaState> _luaState;
};

} // namespace Zor
