#pragma once
// The core fixture plus the script host's folders: the download folder, the script folder
// ("lua64" under the persistent root) and a script package "lua.pak" made on demand.
#include "core/app/AppRoot.h"
#include "core/package/FilePackage.h"
#include "core/script/LuaFileUtils.h"
#include "core/script/LuaScriptManager.h"
#include "script/LuaCall.h"
#include "support/CoreTest.h"

namespace hosttest {

// Calls the global script function it was made for; stands for the bridges the callback factory
// makes from script functions.
struct GlobalBridge final : script::LuaBridgeBase {
    using LuaBridgeBase::LuaBridgeBase;
    static void Call(script::CallbackTarget* t) { script::Call(*static_cast<GlobalBridge*>(t)->func); }
    static void CallBool(script::CallbackTarget* t, bool b) {
        script::Invoke(*static_cast<GlobalBridge*>(t)->func, b);
    }
    static void CallBoolString(script::CallbackTarget* t, bool b, const std::string& s) {
        script::Invoke(*static_cast<GlobalBridge*>(t)->func, b, s);
    }
};

struct HostTest : coretest::CoreTest {
    void SetUp() override {
        coretest::CoreTest::SetUp();
        Zor::LuaFileUtils::Dispose();
    }
    void TearDown() override {
        Zor::LuaScriptManager::Instance().Destroy();
        Zor::LuaFileUtils::Dispose();
        coretest::CoreTest::TearDown();
    }

    std::string Download(const std::string& relative) const { return Persistent("download/" + relative); }
    std::string Scripts(const std::string& relative) const { return Persistent("lua64/" + relative); }

    // Stores the entries under their path hashes in PersistentData/lua.pak.
    void WritePackage(const std::vector<std::pair<std::string, std::string>>& entries) const {
        std::filesystem::create_directories(Persistent(""));
        Zor::FilePackage pak(Persistent("lua.pak"), Zor::FileAccess::ReadWrite);
        for (const auto& [path, text] : entries) {
            auto bytes = coretest::Bytes(text);
            pak.UpdateFile(Zor::Utility::RelativePathToHash(path), Zor::Utility::GetCRC32(bytes), bytes);
        }
    }
    void OpenPackage() const {
        Zor::FilePackageManager::Instance().AddPackage(Persistent("lua.pak"), Zor::FileAccess::Read);
    }
    // The search folders AppRoot sets: the download folder first, then the script folder.
    void AddSearchFolders() const {
        Zor::LuaFileUtils::Instance().AddSearchPath(Zor::Utility::GetRuntimeDownloadPath(), false);
        Zor::LuaFileUtils::Instance().AddSearchPath(Zor::Utility::GetRuntimeLuaPath(), false);
    }
    // The folders and the read hook as AppRoot installs them, then a new state.
    void InitScripts(const Zor::LuaScriptManager::RegisterStep& registerStep = {}) const {
        AddSearchFolders();
        Zor::LuaFileUtils::Instance().readFileCallback = [](const std::string& path, int& readLen) {
            return Zor::AppRoot::ReadScriptFile("lua64", path, readLen);
        };
        Zor::LuaScriptManager::Instance().Init(registerStep);
    }
    // A callback of type C calling the global script function.
    template <typename C> static C Make(const char* global, typename C::Method method = &GlobalBridge::Call) {
        auto fn = Zor::LuaScriptManager::Instance().GetLuaFunc(global);
        return C::Single(std::make_shared<GlobalBridge>(fn), method);
    }
    // The text value of a global (after a script stored it there).
    static std::string Global(const char* name) {
        auto v = Zor::Utility::DoStringEx(std::string("return tostring(") + name + ")");
        return v.AsString();
    }
};

} // namespace hosttest
