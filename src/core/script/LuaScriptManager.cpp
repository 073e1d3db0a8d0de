#include "core/script/LuaScriptManager.h"

#include "core/script/LuaFileUtils.h"
#include "luamods/NativeModules.h"

#include <lua.hpp>

namespace Zor {

namespace {

LuaScriptManager::RegisterStep& DefaultRegisterStep() {
    static LuaScriptManager::RegisterStep step;
    return step;
}

std::optional<std::span<const std::uint8_t>> ReadThroughResolver(const std::string& path) {
    int readLen = 0;
    const std::vector<std::uint8_t>* bytes = LuaFileUtils::Instance().ReadFile(path, readLen);
    if (!bytes)
        return std::nullopt;
    return std::span<const std::uint8_t>(*bytes).first(static_cast<std::size_t>(readLen));
}

} // namespace

LuaScriptManager& LuaScriptManager::Instance() {
    static LuaScriptManager s_Instance;
    return s_Instance;
}

void LuaScriptManager::SetRegisterStep(RegisterStep step) {
    DefaultRegisterStep() = std::move(step);
}

void LuaScriptManager::Init() {
    Init(DefaultRegisterStep());
}

void LuaScriptManager::Init(const RegisterStep& registerStep) {
    _luaState.reset();
    _luaState = std::make_unique<script::LuaState>(&ReadThroughResolver);
    lua_State* L = _luaState->L();
    NativeModules::Open(L);
    lua_settop(L, 0);
    if (registerStep)
        registerStep(*_luaState);
    _luaState->Start();
}

void LuaScriptManager::Require(const std::string& fileName) {
    if (_luaState)
        _luaState->Require(fileName);
}

script::LuaFunctionPtr LuaScriptManager::GetLuaFunc(std::string_view funcName) {
    return _luaState ? _luaState->GetFunction(funcName) : nullptr;
}

void LuaScriptManager::StepGC() {
    if (_luaState)
        _luaState->StepGC(10);
}

int LuaScriptManager::GetMemoryCount() const {
    return _luaState ? _luaState->MemoryCountKB() : 0;
}

void LuaScriptManager::Destroy() {
    if (!_luaState)
        return;
    _luaState->Dispose();
    _luaState.reset();
    LuaFileUtils::Dispose();
}

} // namespace Zor
