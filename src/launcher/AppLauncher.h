#pragma once
// The component on the first scene's launcher object. On its first frame it turns a fresh or
// changed installation into a runnable one and hands over to the host, in three phases that run
// strictly one after the other, each a routine resumed once per frame:
//   1. extraction: the packaged files into the persistent data root, on the first start and
//      after a new engine version (AppLauncherExtract.cpp);
//   2. online update: the version server's version file, channel switch, version gate, then
//      single-file patches or a chain of zip patches (AppLauncherUpdate.cpp);
//   3. launch: the SDK bridge, the application root and the crash-report set-up are added to
//      the launcher's own object, in that order.
// A phase that has nothing to do ends at once and the next one starts in the same frame. A fatal
// failure of the update shows the quit box and ends the application.
//
// The loading panel and the message box plug in through LauncherUi.h; the texts of the five
// languages are the launcher's own (AppLauncherStrings.cpp). The platform and every folder come
// from engine::Platform (the packaged folder or URL, the persistent root), so tests and the player
// choose them.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "launcher/CheckedDownloadHandler.h"
#include "launcher/LauncherUi.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zor {

class ResourceFileInfo;
class ResourceFileList;
class SimpleConfig;

// Routines here take their arguments by value and are called with named values or prvalues of
// the parameter's own type: GCC 12 may destroy a temporary that a co_await expression converts
// into a parameter twice.
class AppLauncher : public engine::Behaviour {
    ZOR_OBJECT(AppLauncher, engine::Behaviour, "Zor.AppLauncher")
public:
    // The engine's screen-sleep settings.
    static constexpr int kSleepNever = -1;
    static constexpr int kSleepSystemSetting = -2;
    // How many channel switches one start follows at most.
    static constexpr int kMaxChannelSwitches = 3;
    // The loading panel's children.
    static constexpr const char* kProgressSlider = "Root/ProgressSlider";
    static constexpr const char* kMessageText = "Root/MessageText";

    // The launcher's languages; the value of each is the index of its text in every text array.
    enum class Langs { none = -1, chs = 0, en = 1, vi = 2, tw = 3, th = 4 };
    // One text in the five languages, in the order chs, en, vi, tw, th.
    using LangStrings = std::array<std::string_view, 5>;
    // Every text of the launcher (AppLauncherStrings.cpp).
    struct StringDefs {
        static const LangStrings EXTRACTING_RES;
        static const LangStrings UPDATING;
        static const LangStrings UPDATE_TITLE;
        static const LangStrings NO_UPDATE_ADDR;
        static const LangStrings NO_VERSION_INFO;
        static const LangStrings GAME_VERSION_TOO_LOW;
        static const LangStrings DOWNLOAD;
        static const LangStrings CONTINUE;
        static const LangStrings DOWNLOAD_FILELIST_FAILED;
        static const LangStrings NO_PATCH_ADDR;
        static const LangStrings DOWNLOADING_PATCH;
        static const LangStrings DOWNLOAD_PATCH_FAILED;
        static const LangStrings EXTRACTING_PATCH;
        static const LangStrings DOWNLOAD_PATCH_LIST_FAILED;
        static const LangStrings CANNOT_UPDATE_TO_LATEST_VERSION;
        static const LangStrings LAUNCHING;
    };

    // ---- scene wiring
    // The loading panel: a slider "Root/ProgressSlider" (0 to 1) and a text "Root/MessageText".
    void SetLoadingPanel(std::shared_ptr<LauncherPanel> panel) { _loadingPanel = std::move(panel); }
    // Another view of the same status, shown beside the loading panel (the desktop player's console
    // line); each gets every value and text the panel gets, after it.
    void AddStatusSink(std::shared_ptr<LauncherStatusSink> sink) { _statusSinks.push_back(std::move(sink)); }
    void SetMsgBox(std::shared_ptr<LauncherMessageBox> box) { _msgBox = std::move(box); }
    void SetWaitLauncher(bool wait) { _waitLauncher = wait; }
    bool IsWaitLauncher() const { return _waitLauncher; }
    // Base of the packaged files on the Windows desktop player (a build or command-line setting:
    // the persistent config.ini is itself fetched from there).
    void SetResCdnUrl(std::string url) { _resCdnUrl = std::move(url); }
    const std::string& resCdnUrl() const { return _resCdnUrl; }
    // A step of whoever starts the launcher, run between the extraction and the update (the
    // desktop player writes its command-line settings into the fresh config.ini there); when it
    // answers false the start routine ends there, without update and launch.
    void SetAfterExtraction(std::function<bool()> step) { _afterExtraction = std::move(step); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- the loading panel and the texts
    void SetProgress(float progress);
    void SetMessageText(const std::string& text);
    // The launcher's language, read once from "Language" in the persistent config.ini ("en", "vi",
    // "tw", "th"; any other value is chs).
    Langs GetCurLangs();
    // The text of the launcher's language.
    std::string GetLangString(const LangStrings& strs);

    // ---- the start routine and the phases
    engine::Routine CoStart();
    engine::Routine CoExtractResources();
    // One packaged file into the persistent root under `desFileName` ("" for the same name).
    // Fetched files are checked against `expected` before they replace anything.
    engine::Routine CoExtractSingleFile(std::string fileName, std::string desFileName,
                                        std::optional<ExpectedFile> expected = {});
    // One packaged LZMA-alone file "<a>.<b>.7z" decoded into "<a>.<b>".
    engine::Routine CoExtractSingleCompressedFile(std::string fileName,
                                                  std::optional<ExpectedFile> expected = {});
    // GET of one whole file into `savePath`. The body goes to a temporary file renamed over the
    // path only on success (and, with `expected`, only when it is that file), so a failed fetch
    // leaves an older file there untouched. `succeeded` (when given) says how it ended.
    static engine::Routine CoDownloadSingleFile(std::string url, std::string savePath,
                                                bool* succeeded = nullptr,
                                                std::optional<ExpectedFile> expected = {});
    // Shows the quit box (title, message, OK only), waits until it is closed and ends the
    // application; nothing after it runs.
    engine::Routine CoShowQuitMessage(std::string title, std::string msg);
    engine::Routine CoLaunch();

    // ---- the online update (AppLauncherUpdate.cpp)
    engine::Routine CoUpdateResources();
    // "<PatchBaseUrl>/<platform>/patch", or "" when the version file names no patch base.
    static std::string GetPatchFullPathByVersionConfig(const SimpleConfig& versionCfg);
    // The base a channel switch moves to: one trailing "/" removed, cut after the last "/", the
    // channel number appended (cdn/ver/1/ with 7 gives cdn/ver/7).
    static std::string SwitchedVersionBaseUrl(std::string versionBaseUrl, int channel);
    // The remote entries to fetch: those the local list lacks or has with another crc32 text, in
    // remote order; in micro-client mode without those of a priority above 0.
    static std::vector<std::shared_ptr<ResourceFileInfo>>
    GenerateUpdateList(const ResourceFileList& localFileList, const ResourceFileList& remoteFileList);
    engine::Routine CoUpdateResourcesWithScatterMode(SimpleConfig& appConfig,
                                                     const SimpleConfig& remoteVersionConfig);
    engine::Routine CoUpdateResourcesWithZipMode(SimpleConfig& appConfig,
                                                 const SimpleConfig& remoteVersionConfig);
    // GET of one patch archive with the download line shown every frame; the archive is kept only
    // when its CRC-32/MPEG-2 is the listed text.
    engine::Routine CoDownloadSingleBigFile(std::string url, std::string savePath, std::int64_t fileSize,
                                            std::string crc32, int curIndex, int maxNum,
                                            bool* succeeded = nullptr);
    void SetDownloadText(float progress, std::int64_t fileSize, int curIndex, int maxNum);
    // Extracts the archive into the persistent root on the zip worker; `failed` (when given) is
    // the worker's error flag.
    engine::Routine CoUnzipPatch(std::string patchSavePatch, bool* failed = nullptr);

    // Set once a quit box has ended the application.
    bool quitting() const { return _quitting; }

private:
    engine::Routine CoSwitchChannel(SimpleConfig& appConfig, std::string versionBaseUrl, int channel);
    engine::Routine CoCheckClientVersion(const SimpleConfig& remoteVersionConfig);
    // Shows a box and waits for its answer (OK at once without a box).
    engine::Routine CoAsk(std::string title, std::string msg, std::string okText,
                          std::optional<std::string> cancelText, AppMsgBoxOption* answer);
    engine::Routine CoEndApplication();
    void ClearPersistentRoot(const std::string& root) const;
    std::string PackagedSource(const std::string& fileName) const;

    std::shared_ptr<LauncherPanel> _loadingPanel;
    std::vector<std::shared_ptr<LauncherStatusSink>> _statusSinks;
    std::shared_ptr<LauncherMessageBox> _msgBox;
    Langs _curLangs = Langs::none;
    bool _waitLauncher = false;
    std::string _resCdnUrl;
    std::function<bool()> _afterExtraction;

    int _extractFailures = 0;                   // entries of this extraction that did not arrive
    std::vector<std::string> _usedVersionBases; // version bases this start has fetched from
    bool _quitting = false;
};

} // namespace Zor
