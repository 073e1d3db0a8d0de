#pragma once
// The scene component that turns the engine's lifecycle into the scripts' lifecycle.
//
// Creation (Awake) brings the script host up: start-of-initialisation report, the log hook, the
// background downloader in micro-client mode, the script package lua.pak, the search folders
// (download folder, then script folder) with the read hook, and the script state. The first frame
// (Start) requires "main" and calls the init and start callbacks the scripts set. Every frame runs
// the bundle loader's step, one script GC step sized by what the scripts allocated since the last
// frame (docs/core.md), the update callback and advances "g_time".
// Quitting calls the destroy callback; destruction calls it again, then disposes the script
// state, closes the packages, stops the downloader and releases the seven callbacks' functions.
//
// A script error inside a callback comes back as an exception from that step, and the rest of
// the step is skipped (the engine logs it).
#include "bindings/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Zor {

class AppRoot : public engine::Behaviour {
    ZOR_OBJECT(AppRoot, engine::Behaviour, "Zor.AppRoot")
public:
    using OnInitCallback = Callbacks::AppRoot_OnInitCallback;
    using OnStartCallback = Callbacks::AppRoot_OnStartCallback;
    using OnUpdateCallback = Callbacks::AppRoot_OnUpdateCallback;
    using OnLateUpdateCallback = Callbacks::AppRoot_OnLateUpdateCallback;
    using OnFixedUpdateCallback = Callbacks::AppRoot_OnFixedUpdateCallback;
    using OnDestroyCallback = Callbacks::AppRoot_OnDestroyCallback;
    using OnApplicationFocusCallback = Callbacks::AppRoot_OnApplicationFocusCallback;

    AppRoot();

    OnInitCallback onInitCallback;
    OnStartCallback onStartCallback;
    OnUpdateCallback onUpdateCallback;
    OnLateUpdateCallback onLateUpdateCallback;
    OnFixedUpdateCallback onFixedUpdateCallback;
    OnDestroyCallback onDestroyCallback;
    OnApplicationFocusCallback onApplicationFocusCallback;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnApplicationFocus(bool focusStatus) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    // The engine log hook: an exception line goes to the error log and to the scripts'
    // OpenPanel("ExceptionPanel", condition .. "\n" .. stackTrace) as string values.
    static void OnLogMessageReceived(const std::string& condition, const std::string& stackTrace,
                                     engine::LogType type);

    // The script read hook: the file under the search folders, else the package entry of
    // `_runtimeLuaFolderNameInPak` + "/" + the path (".lua" appended). Returns the shared read
    // buffer holding the bytes in its first `readLen` elements, or null. A script file that
    // cannot be read whole throws.
    const std::vector<std::uint8_t>* ReadFile(const std::string& relativePath, int& readLen);
    // The same for a given script folder name inside the package.
    static const std::vector<std::uint8_t>* ReadScriptFile(std::string_view luaFolderNameInPak,
                                                           const std::string& relativePath, int& readLen);

    // The shared read buffer of every script read: 2 MiB at first use, replaced by an array of
    // exactly the needed size when a file is larger, never shrunk.
    static std::vector<std::uint8_t>& _luaFileReadBuffer();
    static constexpr std::size_t kInitialReadBufferSize = 2 * 1024 * 1024;

    // Seconds for "g_time" since creation, wrapped at 90.
    static float& _shaderTime();
    int shaderGlobalTimeId() const { return s_shaderGlobalTimeId; }
    const std::string& runtimeLuaFolderNameInPak() const { return _runtimeLuaFolderNameInPak; }

private:
    void StartBackgroundDownload();

    std::string _runtimeLuaFolderNameInPak;
    int s_shaderGlobalTimeId;
    int _logListenerId = 0;
};

} // namespace Zor
