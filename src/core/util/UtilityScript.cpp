// Utility's script entry points: thin calls into the script host.
#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "script/CallbackBase.h"

namespace Zor {

namespace {
constexpr std::string_view kChunkName = "LuaScriptManager";
}

void Utility::DoFile(const std::string& path) {
    LuaScriptManager::Instance().DoFile(path);
}

script::LuaValue Utility::DoFileEx(const std::string& path) {
    return LuaScriptManager::Instance().DoFile<script::LuaValue>(path);
}

void Utility::DoString(std::string_view str) {
    LuaScriptManager::Instance().DoString(str, kChunkName);
}

script::LuaValue Utility::DoStringEx(std::string_view str) {
    return LuaScriptManager::Instance().DoString<script::LuaValue>(str, kChunkName);
}

void Utility::DestoryDelegate(const std::shared_ptr<const script::CallbackBase>& dg) {
    if (!dg)
        return;
    auto* bridge = dynamic_cast<script::LuaBridgeBase*>(dg->Target());
    if (bridge && bridge->func)
        bridge->func->Release();
}

} // namespace Zor
