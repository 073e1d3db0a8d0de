// AppLauncher: the online update phase.
#include "core/config/AppConfigKey.h"
#include "core/config/AppConst.h"
#include "core/config/SimpleConfig.h"
#include "core/package/FilePackage.h"
#include "core/package/FilePackageUtil.h"
#include "core/util/PathInsideFolder.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "launcher/AppLauncher.h"
#include "launcher/LauncherSettings.h"
#include "launcher/PatchList.h"
#include "launcher/UnzipRequest.h"
#include "platform/ReportType.h"
#include "platform/VemoReportOper.h"
#include "resources/ResourceFileList.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace Zor {

namespace {

std::string Join(std::string base, std::string_view name) {
    if (!base.empty() && base.back() != '/')
        base += '/';
    base += name;
    return base;
}

std::string DownloadPath(std::string_view name) {
    return Utility::CombinePath(Utility::GetRuntimeDownloadPath(), name);
}

bool IsWebPageUrl(std::string_view url) {
    auto startsWith = [&](std::string_view scheme) {
        return url.size() > scheme.size() &&
               std::equal(scheme.begin(), scheme.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    return startsWith("http://") || startsWith("https://");
}

void Report(int eventId) {
    VemoReportOper::ReportFunnelData(eventId, "", "");
}

} // namespace

std::string AppLauncher::GetPatchFullPathByVersionConfig(const SimpleConfig& versionCfg) {
    std::string base = versionCfg.GetString(AppConfigKey::PatchBaseUrl, "");
    if (base.empty())
        return "";
    std::replace(base.begin(), base.end(), '\\', '/');
    return Join(Join(base, Utility::GetCurrentPlatformName()), AppConst::Get().PatchFolderName);
}

std::string AppLauncher::SwitchedVersionBaseUrl(std::string versionBaseUrl, int channel) {
    if (versionBaseUrl.ends_with('/'))
        versionBaseUrl.pop_back();
    std::size_t slash = versionBaseUrl.rfind('/');
    versionBaseUrl.erase(slash == std::string::npos ? 0 : slash + 1);
    return versionBaseUrl + std::to_string(channel);
}

std::vector<std::shared_ptr<ResourceFileInfo>>
AppLauncher::GenerateUpdateList(const ResourceFileList& localFileList,
                                const ResourceFileList& remoteFileList) {
    const bool microClient =
        ReadBooleanSetting(Utility::s_appConfig(), AppConfigKey::UseMicroClient, false).value_or(false);
    std::vector<std::shared_ptr<ResourceFileInfo>> list;
    for (int i = 0; i < remoteFileList.GetItemCount(); ++i) {
        auto remote = remoteFileList.GetItemByIndex(i);
        if (microClient && remote->priority > 0)
            continue; // the background downloader fetches it
        auto local = localFileList.FindItem(remote->fileName);
        if (!local || local->crc32 != remote->crc32)
            list.push_back(std::move(remote));
    }
    return list;
}

engine::Routine AppLauncher::CoUpdateResources() {
    const auto platform = engine::Application::platform();
    if (AppConst::Get().DebugMode || platform == engine::RuntimePlatform::WebGLPlayer ||
        platform == engine::RuntimePlatform::WindowsEditor)
        co_return;
    // The launcher reads and writes config.ini through the shared configuration, so that what
    // this phase stores is what the host reads after it.
    Utility::ReloadAppConfig();
    SimpleConfig& appConfig = Utility::s_appConfig();
    if (!ReadBooleanSetting(appConfig, AppConfigKey::Update, false).value_or(false))
        co_return;
    Report(ReportType::BeginUpdate);
    SetMessageText(GetLangString(StringDefs::UPDATING));
    const std::string title = GetLangString(StringDefs::UPDATE_TITLE);

    const std::string versionBaseUrl = appConfig.GetString(AppConfigKey::VersionBaseUrl, "");
    if (versionBaseUrl.empty()) {
        co_await CoShowQuitMessage(title, GetLangString(StringDefs::NO_UPDATE_ADDR));
        co_return;
    }
    _usedVersionBases.push_back(versionBaseUrl);
    const std::string downloadFolder = Utility::GetRuntimeDownloadPath();
    std::error_code ec;
    fs::remove_all(downloadFolder, ec);

    const AppConst& app = AppConst::Get();
    const std::string versionPath = DownloadPath(app.VersionConfigFileName);
    co_await CoDownloadSingleFile(Join(versionBaseUrl, app.VersionConfigFileName), versionPath);
    if (!Utility::FileExists(versionPath)) {
        co_await CoShowQuitMessage(title, GetLangString(StringDefs::NO_VERSION_INFO));
        co_return;
    }
    const SimpleConfig remoteVersionConfig(versionPath);
    // A version file whose numbers do not read is no version information.
    const auto useRegengxin = ReadIntSetting(remoteVersionConfig, AppConfigKey::UseRegengxin, 0);
    const auto switchChannel = useRegengxin == 0
                                   ? ReadIntSetting(remoteVersionConfig, AppConfigKey::SwitchChannel, 0)
                                   : std::optional<int>(0);
    if (!useRegengxin || !switchChannel) {
        co_await CoShowQuitMessage(title, GetLangString(StringDefs::NO_VERSION_INFO));
        co_return;
    }
    appConfig.SetInt(AppConfigKey::UseRegengxin, *useRegengxin);
    if (*useRegengxin == 0) {
        if (*switchChannel != 0) {
            co_await CoSwitchChannel(appConfig, versionBaseUrl, *switchChannel);
            co_return;
        }
        co_await CoCheckClientVersion(remoteVersionConfig);
        if (_quitting)
            co_return;
        const std::string patchBase = GetPatchFullPathByVersionConfig(remoteVersionConfig);
        if (patchBase.empty()) {
            co_await CoShowQuitMessage(title, GetLangString(StringDefs::NO_PATCH_ADDR));
            co_return;
        }
        if (ReadBooleanSetting(appConfig, AppConfigKey::UseZipPatch, false).value_or(false))
            co_await CoUpdateResourcesWithZipMode(appConfig, remoteVersionConfig);
        else
            co_await CoUpdateResourcesWithScatterMode(appConfig, remoteVersionConfig);
        if (_quitting)
            co_return;
        appConfig.SetString(AppConfigKey::PatchBaseUrl, patchBase);
        appConfig.SetString(AppConfigKey::UsePasswardLogin,
                            remoteVersionConfig.GetString(AppConfigKey::UsePasswardLogin, ""));
    }
    for (const std::string* name : {&app.SvrListName, &app.NoticeInfoName}) {
        const std::string savePath = DownloadPath(Join(app.LuaConfigsFolderName, *name));
        co_await CoDownloadSingleFile(Join(versionBaseUrl, *name), savePath);
    }
    Report(ReportType::EndUpdate);
}

engine::Routine AppLauncher::CoSwitchChannel(SimpleConfig& appConfig, std::string versionBaseUrl,
                                             int channel) {
    std::string switched = SwitchedVersionBaseUrl(versionBaseUrl, channel);
    const int switchesDone = static_cast<int>(_usedVersionBases.size()) - 1;
    if (std::find(_usedVersionBases.begin(), _usedVersionBases.end(), switched) != _usedVersionBases.end() ||
        switchesDone >= kMaxChannelSwitches) {
        // The servers send this start round in a circle (or on and on): no version to trust.
        engine::Log::Error("AppLauncher:Switch Channel Refused!!VersionBaseUrl = {0}, SwitchChannel = {1}, "
                           "switches = {2}",
                           versionBaseUrl, channel, switchesDone);
        co_await CoShowQuitMessage(GetLangString(StringDefs::UPDATE_TITLE),
                                   GetLangString(StringDefs::NO_VERSION_INFO));
        co_return;
    }
    appConfig.SetString(AppConfigKey::VersionBaseUrl, switched);
    co_await CoUpdateResources();
}

engine::Routine AppLauncher::CoCheckClientVersion(const SimpleConfig& remoteVersionConfig) {
    const std::string& engineVersion = AppConst::Get().EngineVersion;
    if (remoteVersionConfig.GetString(AppConfigKey::EngineVersionEx, "") == engineVersion ||
        remoteVersionConfig.GetString(AppConfigKey::EngineVersion, "") == engineVersion)
        co_return;
    Report(ReportType::CheckClientVersion);
    AppMsgBoxOption answer = AppMsgBoxOption::OK;
    std::optional<std::string> cancelText = GetLangString(StringDefs::CONTINUE);
    co_await CoAsk(GetLangString(StringDefs::UPDATE_TITLE), GetLangString(StringDefs::GAME_VERSION_TOO_LOW),
                   GetLangString(StringDefs::DOWNLOAD), std::move(cancelText), &answer);
    if (answer == AppMsgBoxOption::Cancel) {
        co_await engine::WaitForSeconds{0.5f};
        co_return;
    }
    const std::string page = remoteVersionConfig.GetString("DownloadPageUrl", "");
    if (IsWebPageUrl(page))
        engine::Application::OpenURL(page);
    else
        engine::Log::Error("AppLauncher:Download Page Refused!!DownloadPageUrl = {0}", page);
    co_await CoEndApplication();
}

engine::Routine AppLauncher::CoUpdateResourcesWithScatterMode(SimpleConfig& appConfig,
                                                              const SimpleConfig& remoteVersionConfig) {
    const AppConst& app = AppConst::Get();
    const std::string title = GetLangString(StringDefs::UPDATE_TITLE);
    const std::string patchBase = GetPatchFullPathByVersionConfig(remoteVersionConfig);
    const std::string remoteVersion = remoteVersionConfig.GetString(AppConfigKey::Version, "");
    const std::string remoteListPath = DownloadPath(app.FileListFileName);
    co_await CoDownloadSingleFile(Join(Join(patchBase, remoteVersion), app.FileListFileName), remoteListPath);
    if (!Utility::FileExists(remoteListPath)) {
        co_await CoShowQuitMessage(title, GetLangString(StringDefs::DOWNLOAD_FILELIST_FAILED));
        co_return;
    }
    const std::string root = Utility::GetRuntimePersistentDataPath();
    ResourceFileList localFileList(Utility::CombinePath(root, app.FileListFileName));
    const ResourceFileList remoteFileList(remoteListPath);
    const auto updateList = GenerateUpdateList(localFileList, remoteFileList);
    SetMessageText(GetLangString(StringDefs::UPDATING));
    std::string failedName;
    std::unique_ptr<FilePackage> package;
    try {
        package = std::make_unique<FilePackage>(Utility::CombinePath(root, app.LuaPackFileName),
                                                FileAccess::ReadWrite);
    } catch (const std::exception& e) {
        engine::Log::Error("AppLauncher:Open Package Failed!!file = {0}, err = {1}", app.LuaPackFileName,
                           e.what());
        failedName = app.LuaPackFileName;
    }
    if (package) {
        const std::size_t count = updateList.size();
        for (std::size_t i = 0; i < count; ++i) {
            SetProgress(static_cast<float>(i) / static_cast<float>(count));
            const ResourceFileInfo& entry = *updateList[i];
            const std::string target = PathInsideFolder(root, entry.fileName).string();
            bool fetched = false;
            if (target.empty()) {
                engine::Log::Error("AppLauncher:Patch File Refused!!file = {0}", entry.fileName);
            } else {
                std::optional<ExpectedFile> expected = ExpectedFile{entry.crc32, entry.size};
                co_await CoDownloadSingleFile(Join(Join(patchBase, entry.version), entry.fileName), target,
                                              &fetched, std::move(expected));
            }
            if (!fetched) {
                failedName = entry.fileName;
                break;
            }
            try {
                if (entry.fileName.ends_with(".lua")) {
                    FilePackageUtil::PackSingleFile(*package, target, root);
                    fs::remove(target);
                }
                localFileList.UpdateItem(entry);
            } catch (const std::exception& e) {
                engine::Log::Error("AppLauncher:Patch File Failed!!file = {0}, err = {1}", entry.fileName,
                                   e.what());
                failedName = entry.fileName;
                break;
            }
        }
        package.reset();
    }
    if (!failedName.empty()) {
        co_await CoShowQuitMessage(title, GetLangString(StringDefs::DOWNLOAD_PATCH_FAILED) + failedName);
        co_return;
    }
    Utility::ReloadAppConfig(); // a patched config.ini is kept
    appConfig.SetString(AppConfigKey::Version, remoteVersion);
}

engine::Routine AppLauncher::CoUpdateResourcesWithZipMode(SimpleConfig& appConfig,
                                                          const SimpleConfig& remoteVersionConfig) {
    const AppConst& app = AppConst::Get();
    const std::string title = GetLangString(StringDefs::UPDATE_TITLE);
    const std::string curVersion = appConfig.GetString(AppConfigKey::Version, "");
    const std::string remoteVersion = remoteVersionConfig.GetString(AppConfigKey::Version, "");
    if (PatchList::VersionStringToValue(curVersion) >= PatchList::VersionStringToValue(remoteVersion)) {
        engine::Log::Info("No Need Update !!CurVer = {0}, RemoteVersion = {1}", curVersion, remoteVersion);
        co_return;
    }
    const std::string versionBaseUrl = appConfig.GetString(AppConfigKey::VersionBaseUrl, "");
    const std::string patchListPath = DownloadPath(app.PatchListFileName);
    co_await CoDownloadSingleFile(Join(versionBaseUrl, app.PatchListFileName), patchListPath);
    if (!Utility::FileExists(patchListPath)) {
        co_await CoShowQuitMessage(title, GetLangString(StringDefs::DOWNLOAD_PATCH_LIST_FAILED));
        co_return;
    }
    PatchList patchList(patchListPath);
    const auto chain = patchList.GetCriticalPatchList(curVersion, remoteVersion);
    if (chain.empty()) {
        co_await CoShowQuitMessage(title, GetLangString(StringDefs::CANNOT_UPDATE_TO_LATEST_VERSION));
        co_return;
    }
    const std::string patchBase = GetPatchFullPathByVersionConfig(remoteVersionConfig);
    const int count = static_cast<int>(chain.size());
    for (int i = 0; i < count; ++i) {
        const std::string start = PatchList::VersionValueToString(chain[i].startVer);
        const std::string end = PatchList::VersionValueToString(chain[i].endVer);
        const std::string archiveName = engine::Format("{0}-{1}.zip", start, end);
        const std::string archivePath = DownloadPath(archiveName);
        SetMessageText(GetLangString(StringDefs::DOWNLOADING_PATCH));
        bool fetched = false;
        co_await CoDownloadSingleBigFile(Join(Join(patchBase, end), archiveName), archivePath, chain[i].size,
                                         chain[i].crc32, i, count, &fetched);
        if (!fetched || !Utility::FileExists(archivePath)) {
            co_await CoShowQuitMessage(title, GetLangString(StringDefs::DOWNLOAD_PATCH_FAILED));
            co_return;
        }
        SetMessageText(GetLangString(StringDefs::EXTRACTING_PATCH));
        bool failed = false;
        co_await CoUnzipPatch(archivePath, &failed);
        std::error_code ec;
        if (failed) {
            // A patch applied in part is not that version: the next start applies it again.
            fs::remove(archivePath, ec);
            engine::Log::Error("AppLauncher:Unzip Patch Failed!!patch = {0}, Version stays {1}", archiveName,
                               appConfig.GetString(AppConfigKey::Version, ""));
            co_await CoShowQuitMessage(title, GetLangString(StringDefs::DOWNLOAD_PATCH_FAILED));
            co_return;
        }
        Utility::ReloadAppConfig(); // a patched config.ini is kept
        appConfig.SetString(AppConfigKey::Version, end);
        fs::remove(archivePath, ec);
    }
}

engine::Routine AppLauncher::CoUnzipPatch(std::string patchSavePatch, bool* failed) {
    UnzipRequest request(patchSavePatch, Utility::GetRuntimePersistentDataPath());
    request.Start();
    while (!request.isDone()) {
        SetProgress(request.progress());
        co_await engine::NextFrame{};
    }
    if (failed)
        *failed = request.error();
}

} // namespace Zor
