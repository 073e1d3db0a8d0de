#include "core/app/AppRoot.h"

#include "core/app/AppRootServices.h"
#include "core/config/AppConfigKey.h"
#include "core/config/AppConst.h"
#include "core/config/SimpleConfig.h"
#include "core/package/FilePackageManager.h"
#include "core/script/LuaFileUtils.h"
#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"
#include "script/LuaCall.h"

namespace Zor {

namespace {

constexpr float kShaderTimeWrap = 90.0f;
constexpr int kGcStepSize = 10; // kilobytes

// A boolean setting that does not read as one is reported and taken as its default, so a typo
// in config.ini cannot leave the client without its script state.
bool ReadBooleanSetting(std::string_view key, bool defaultValue) {
    std::string text = Utility::ReadAppConfig(key, defaultValue ? "True" : "False");
    try {
        return SimpleConfig::ParseBoolean(text);
    } catch (const FormatError&) {
        engine::Log::Error("AppRoot:Init Invalid Boolean Setting!!{0} = {1}, use {2}", key, text,
                           defaultValue ? "True" : "False");
        return defaultValue;
    }
}

void Report(int eventId) {
    if (const auto& report = AppRootServices::Current().reportFunnelData)
        report(eventId, "", "");
}

} // namespace

float& AppRoot::_shaderTime() {
    static float time = 0;
    return time;
}

AppRoot::AppRoot() : s_shaderGlobalTimeId(engine::Shader::PropertyToID("g_time")) {}

void AppRoot::Awake() {
    Report(AppRootServices::kReportBeginInit);
    engine::Log::Info("AppRoot:Init");
    _shaderTime() = 0;
    _logListenerId = engine::Log::AddListener(&AppRoot::OnLogMessageReceived);

    if (ReadBooleanSetting(AppConfigKey::UseMicroClient, false))
        StartBackgroundDownload();

    const std::string persistent = Utility::GetRuntimePersistentDataPath();
    FilePackageManager::Instance().AddPackage(
        Utility::CombinePath(persistent, AppConst::Get().LuaPackFileName), FileAccess::Read);

    _runtimeLuaFolderNameInPak = Utility::GetRuntimeLuaFolderName();
    LuaFileUtils& files = LuaFileUtils::Instance();
    files.AddSearchPath(Utility::GetRuntimeDownloadPath(), false);
    files.AddSearchPath(Utility::GetRuntimeLuaPath(), false);
    files.readFileCallback = [this](const std::string& relativePath, int& readLen) {
        return ReadFile(relativePath, readLen);
    };
    LuaScriptManager::Instance().Init();

    Report(AppRootServices::kReportEndInit);
}

void AppRoot::StartBackgroundDownload() {
    const bool deamonDownload = ReadBooleanSetting(AppConfigKey::MicroClientDeamonDownload, true);
    const std::string& listName = AppConst::Get().FileListFileName;
    const std::string local = Utility::CombinePath(Utility::GetRuntimePersistentDataPath(), listName);
    const std::string remote = Utility::CombinePath(Utility::GetRuntimeDownloadPath(), listName);
    const std::string baseUrl = Utility::ReadAppConfig(AppConfigKey::PatchBaseUrl, "");
    const AppRootServices& services = AppRootServices::Current();
    if (services.initDownloader)
        services.initDownloader(local, remote, baseUrl);
    if (services.startDownload)
        services.startDownload(deamonDownload);
}

void AppRoot::Start() {
    engine::Log::Info("AppRoot:StartGame");
    LuaScriptManager::Instance().Require("main");
    if (onInitCallback)
        onInitCallback();
    if (onStartCallback)
        onStartCallback();
}

void AppRoot::Update() {
    if (const auto& step = AppRootServices::Current().updateBundleLoader)
        step();
    // The collector steps by what the scripts allocated since the last frame, at most by the
    // classic step size (docs/core.md).
    if (script::LuaState* state = LuaScriptManager::Instance().luaState())
        state->StepGCByAllocation(kGcStepSize);
    if (onUpdateCallback)
        onUpdateCallback();
    float& time = _shaderTime();
    time += engine::Time::deltaTime();
    if (time > kShaderTimeWrap)
        time -= kShaderTimeWrap;
    engine::Shader::SetGlobalFloat(s_shaderGlobalTimeId, time);
}

void AppRoot::LateUpdate() {
    if (onLateUpdateCallback)
        onLateUpdateCallback();
}

void AppRoot::FixedUpdate() {
    if (onFixedUpdateCallback)
        onFixedUpdateCallback();
}

void AppRoot::OnApplicationFocus(bool focusStatus) {
    if (onApplicationFocusCallback)
        onApplicationFocusCallback(focusStatus);
}

void AppRoot::OnApplicationQuit() {
    if (onDestroyCallback)
        onDestroyCallback();
}

void AppRoot::OnDestroy() {
    // The teardown runs even when the scripts' destroy callback fails: the state, the packages
    // and the downloader threads must not outlive the component.
    try {
        if (onDestroyCallback)
            onDestroyCallback();
    } catch (...) {
        engine::Log::CurrentException("AppRoot.OnDestroy");
    }
    LuaScriptManager::Instance().Destroy();
    FilePackageManager::Instance().Destroy();
    if (const auto& destroy = AppRootServices::Current().destroyDownloader)
        destroy();
    Utility::DestoryDelegate(onInitCallback.Erased());
    Utility::DestoryDelegate(onStartCallback.Erased());
    Utility::DestoryDelegate(onUpdateCallback.Erased());
    Utility::DestoryDelegate(onLateUpdateCallback.Erased());
    Utility::DestoryDelegate(onFixedUpdateCallback.Erased());
    Utility::DestoryDelegate(onDestroyCallback.Erased());
    Utility::DestoryDelegate(onApplicationFocusCallback.Erased());
    // The hook calls no member, but nothing should call into a component that is gone.
    engine::Log::RemoveListener(_logListenerId);
    _logListenerId = 0;
}

void AppRoot::OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                   engine::LogType type) {
    if (type != engine::LogType::Exception)
        return;
    const std::string text = condition + "\n" + stackTrace;
    engine::Log::Error("OnLogMessageReceived:{0}", text);
    script::LuaState* state = LuaScriptManager::Instance().luaState();
    if (!state)
        return;
    lua_State* L = state->L();
    lua_getglobal(L, "OpenPanel");
    if (!lua_isfunction(L, -1)) {
        lua_pop(L, 1);
        return;
    }
    script::LuaFunctionPtr openPanel = state->ReadFunction(-1);
    lua_pop(L, 1);
    try {
        script::Invoke(*openPanel, std::string("ExceptionPanel"), text);
    } catch (const std::exception& e) {
        engine::Log::Error("{0}", e.what());
    }
    openPanel->Release();
}

} // namespace Zor
