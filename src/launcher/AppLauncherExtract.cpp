// AppLauncher: extraction of the packaged files into the persistent data root.
#include "core/config/AppConfigKey.h"
#include "core/config/AppConst.h"
#include "core/config/SimpleConfig.h"
#include "core/util/PathInsideFolder.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "launcher/AppLauncher.h"
#include "launcher/PackageXor.h"
#include "platform/ReportType.h"
#include "platform/VemoReportOper.h"
#include "resources/ResourceFileList.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace Zor {

namespace {

// Where the packaged folder is reachable only by web request.
bool FetchesPackagedFiles() {
    switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
    case engine::RuntimePlatform::WebGLPlayer:
    case engine::RuntimePlatform::WindowsPlayer:
        return true;
    default:
        return false;
    }
}

// Packaged files that stay where they are: asset bundles, loose scripts, videos.
bool StaysPackaged(const std::string& name) {
    return name.ends_with(".ab") || name.ends_with(".lua") || name.ends_with(".mp4");
}

// "<a>.<b>" of "<a>.<b>.<...>" split at every ".".
std::string CompressedTargetName(const std::string& fileName) {
    std::size_t first = fileName.find('.');
    std::size_t second = fileName.find('.', first + 1);
    return fileName.substr(0, second);
}

std::string Target(const std::string& name) {
    return PathInsideFolder(Utility::GetRuntimePersistentDataPath(), name).string();
}

} // namespace

void AppLauncher::ClearPersistentRoot(const std::string& root) const {
    if (!Utility::DirectoryExists(root))
        return;
    // The scripts' databases are the player's own data, which extraction never writes.
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename() == AppConst::Get().SqliteFolderName && entry.is_directory())
            continue;
        fs::remove_all(entry.path());
    }
}

engine::Routine AppLauncher::CoExtractResources() {
    const AppConst& app = AppConst::Get();
    if (app.DebugMode)
        co_return;
    const std::string root = Utility::GetRuntimePersistentDataPath();
    const std::string configPath = Utility::GetAppConfigPath();
    std::string language;
    if (Utility::FileExists(configPath)) {
        engine::Log::Error("CoExtractResources config.ini Exists!!!");
        SimpleConfig installed(configPath);
        if (installed.GetString(AppConfigKey::EngineVersion, "") == app.EngineVersion) {
            VemoReportOper::LauncherReportOper();
            co_return;
        }
        language = installed.GetString(AppConfigKey::Language, "");
    }
    _extractFailures = 0;
    try {
        ClearPersistentRoot(root);
    } catch (const std::exception& e) {
        engine::Log::Error("AppLauncher:Clear Folder Failed!!path = {0}, err = {1}", root, e.what());
        ++_extractFailures;
    }

    co_await CoExtractSingleFile(app.AppConfigFileName, "");
    Utility::ReloadAppConfig();
    if (!language.empty() && Utility::FileExists(configPath))
        Utility::s_appConfig().SetString(AppConfigKey::Language, language); // the player's choice stays
    SetMessageText(GetLangString(StringDefs::EXTRACTING_RES));
    VemoReportOper::LauncherReportOper();
    co_await CoExtractSingleFile(app.FileListFileName, "");

    ResourceFileList fileList(Utility::CombinePath(root, app.FileListFileName));
    const int count = fileList.GetItemCount();
    for (int i = 0; i < count; ++i) {
        SetProgress(static_cast<float>(i) / static_cast<float>(count));
        SetMessageText(GetLangString(StringDefs::EXTRACTING_RES));
        const auto item = fileList.GetItemByIndex(i);
        const std::string& name = item->fileName;
        ExpectedFile expected{item->crc32, item->size};
        if (StaysPackaged(name))
            continue;
        if (name.ends_with(".7z"))
            co_await CoExtractSingleCompressedFile(name, expected);
        else if (name.ends_with(".pb"))
            co_await CoExtractSingleFile(name, app.ProtosFileName, expected);
        else
            co_await CoExtractSingleFile(name, "", expected);
    }

    SetProgress(1);
    if (_extractFailures > 0) {
        // Without the engine version the next start extracts everything again.
        engine::Log::Error(
            "AppLauncher:Extract Resources Incomplete!!failed = {0}, EngineVersion not recorded",
            _extractFailures);
        co_return;
    }
    Utility::s_appConfig().SetString(AppConfigKey::EngineVersion, app.EngineVersion);
    // This engine keeps no cache of downloaded asset bundles that would need clearing here.
    VemoReportOper::ReportFunnelData(ReportType::EndUnpack, "", "");
}

std::string AppLauncher::PackagedSource(const std::string& fileName) const {
    const bool desktopPlayer = engine::Application::platform() == engine::RuntimePlatform::WindowsPlayer;
    const std::string& base = desktopPlayer ? _resCdnUrl : engine::Application::streamingAssetsPath();
    return base + "/" + fileName;
}

engine::Routine AppLauncher::CoExtractSingleFile(std::string fileName, std::string desFileName,
                                                 std::optional<ExpectedFile> expected) {
    if (desFileName.empty())
        desFileName = fileName;
    const std::string source = PackagedSource(fileName);
    const std::string target = Target(desFileName);
    if (target.empty()) {
        engine::Log::Error("AppLauncher:Extract File Refused!!name = {0}", desFileName);
        ++_extractFailures;
        co_return;
    }
    if (FetchesPackagedFiles()) {
        bool fetched = false;
        co_await CoDownloadSingleFile(source, target, &fetched, std::move(expected));
        if (!fetched) {
            ++_extractFailures;
            co_return;
        }
    } else {
        try {
            Utility::ForceCopyFile(source, target);
        } catch (const std::exception& e) {
            engine::Log::Error("AppLauncher:Extract File Failed!!src = {0}, des = {1}, err = {2}", source,
                               target, e.what());
            ++_extractFailures;
            co_return;
        }
    }
    Utility::SetNoBackupFlag(target);
}

engine::Routine AppLauncher::CoExtractSingleCompressedFile(std::string fileName,
                                                           std::optional<ExpectedFile> expected) {
    const std::string targetName = CompressedTargetName(fileName);
    const std::string target = Target(targetName);
    if (target.empty()) {
        engine::Log::Error("AppLauncher:Extract File Refused!!name = {0}", targetName);
        ++_extractFailures;
        co_return;
    }
    std::string source = PackagedSource(fileName);
    const bool fetch = FetchesPackagedFiles();
    if (fetch) {
        const std::string fetchedPath = target + ".7z";
        bool fetched = false;
        co_await CoDownloadSingleFile(source, fetchedPath, &fetched, std::move(expected));
        if (!fetched) {
            ++_extractFailures;
            co_return;
        }
        source = fetchedPath;
    }
    try {
        Utility::DeLzmaFileToFile(source, target);
        if (fetch)
            fs::remove(source);
        const std::string key = Utility::ReadAppConfig(AppConfigKey::ConfuseKey, "");
        if (targetName == AppConst::Get().LuaPackFileName && !key.empty())
            XorFileWithKey(Utility::CombinePath(Utility::GetRuntimePersistentDataPath(),
                                                AppConst::Get().LuaPackFileName),
                           key);
    } catch (const std::exception& e) {
        engine::Log::Error("AppLauncher:Decompress File Failed!!src = {0}, des = {1}, err = {2}", source,
                           target, e.what());
        std::error_code ec;
        fs::remove(target, ec); // a part of a file is no file
        if (fetch)
            fs::remove(source, ec);
        ++_extractFailures;
        co_return;
    }
    Utility::SetNoBackupFlag(target);
}

} // namespace Zor
