// Utility: configuration, folders and URLs, process and screen helpers.
#include "core/util/Utility.h"

#include "core/config/AppConfigKey.h"
#include "core/config/AppConst.h"
#include "core/config/SimpleConfig.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <random>

namespace Zor {

namespace {

std::unique_ptr<SimpleConfig>& AppConfigSlot() {
    static std::unique_ptr<SimpleConfig> config;
    return config;
}

std::string Slashes(std::string s) {
    std::replace(s.begin(), s.end(), '\\', '/');
    return s;
}

bool IsRooted(std::string_view p) {
    return (!p.empty() && (p[0] == '/' || p[0] == '\\')) || (p.size() >= 2 && p[1] == ':');
}

} // namespace

std::string Utility::WX_ACCESS_OK = "access:ok";

std::int32_t Utility::TickCount() {
    return engine::Environment::TickCount();
}

void Utility::ResetForTests() {
    AppConfigSlot().reset();
    WX_ACCESS_OK = "access:ok";
}

// ---- shared configuration

SimpleConfig& Utility::s_appConfig() {
    auto& slot = AppConfigSlot();
    if (!slot)
        slot = std::make_unique<SimpleConfig>(GetAppConfigPath());
    return *slot;
}

std::string Utility::GetAppConfigPath() {
    return CombinePath(GetRuntimePersistentDataPath(), AppConst::Get().AppConfigFileName);
}

void Utility::ReloadAppConfig() {
    s_appConfig() = SimpleConfig(GetAppConfigPath());
}

std::string Utility::ReadAppConfig(std::string_view key, std::string_view defaultValue) {
    return s_appConfig().GetString(key, defaultValue);
}

bool Utility::WriteAppConfig(std::string_view key, std::string_view value) {
    return s_appConfig().SetString(key, value);
}

std::string Utility::GetLangs() {
    return ReadAppConfig(AppConfigKey::Language, "chs");
}

bool Utility::IsMicroClient() {
    return SimpleConfig::ParseBoolean(ReadAppConfig(AppConfigKey::UseMicroClient, "false"));
}

// ---- folders and paths

std::string Utility::GetRuntimePersistentDataPath() {
    const std::string& folder = AppConst::Get().PersistentFolderName;
    if (engine::Application::isMobilePlatform() || engine::Application::isWebGL())
        return CombinePath(engine::Application::persistentDataPath(), folder);
    return Slashes(CombinePath(engine::Application::currentDirectory(), folder));
}

std::string Utility::GetRuntimeDownloadPath() {
    return CombinePath(GetRuntimePersistentDataPath(), AppConst::Get().DownloadFolderName);
}

std::string Utility::GetRuntimeLuaFolderName() {
    return engine::Application::isWebGL() || !IsX64() ? "lua" : "lua64";
}

std::string Utility::GetRuntimeLuaPath() {
    return CombinePath(GetRuntimePersistentDataPath(), GetRuntimeLuaFolderName());
}

bool Utility::IsX64() {
    return engine::Application::is64Bit();
}

std::string Utility::GetStreamingAssetsBaseUrl() {
    auto platform = engine::Application::platform();
    if (platform == engine::RuntimePlatform::Android || engine::Application::isWebGL())
        return engine::Application::streamingAssetsPath();
    if (platform == engine::RuntimePlatform::WindowsPlayer)
        return ReadAppConfig(AppConfigKey::ResCdnUrl, "");
    return "file://" + engine::Application::streamingAssetsPath();
}

std::string Utility::MakeSeparateResourceUrl(std::string_view resName) {
    if (!engine::Application::isWebGL()) {
        std::string local = CombinePath(GetRuntimePersistentDataPath(), resName);
        if (FileExists(local))
            return "file://" + local;
    }
    return Slashes(CombinePath(GetStreamingAssetsBaseUrl(), resName));
}

std::string Utility::GetCurrentDirectory() {
    return engine::Application::currentDirectory();
}

std::string Utility::GetServerConfigPath() {
    return CombinePath(GetCurrentDirectory(), "../config/txt/server");
}

std::string Utility::GetGameLuaPathInEditor() {
    return CombinePath(engine::Application::dataPath(), "LuaScripts");
}
std::string Utility::GetLuaDesignPathInEditor() {
    return CombinePath(engine::Application::dataPath(), "LuaDesigns");
}
std::string Utility::GetLuaI18NPathInEditor() {
    return CombinePath(engine::Application::dataPath(), "I18N");
}
std::string Utility::GetLuaCorePathInEditor() {
    return CombinePath(engine::Application::dataPath(), "Core/LuaScripts");
}
std::string Utility::GetBindingLibPathInEditor() {
    return CombinePath(engine::Application::dataPath(), "ScriptRuntime/Lua");
}

std::string Utility::CombinePath(std::string_view path1, std::string_view path2) {
    if (path2.empty())
        return std::string(path1);
    if (path1.empty() || IsRooted(path2))
        return std::string(path2);
    std::string out(path1);
    if (out.back() != '/' && out.back() != '\\')
        out += '/';
    out += path2;
    return out;
}

std::string Utility::GetDirectoryName(std::string_view filePath) {
    std::size_t slash = filePath.find_last_of("/\\");
    if (slash == std::string_view::npos)
        return {};
    if (slash == 0)
        return filePath.size() == 1 ? std::string() : std::string(filePath.substr(0, 1));
    return std::string(filePath.substr(0, slash));
}

std::string Utility::MakeSqliteConfigFullPath(std::string_view path) {
    return CombinePath(CombinePath(GetRuntimePersistentDataPath(), AppConst::Get().SqliteFolderName), path);
}

std::string Utility::GetAssetBundleMainifestName() {
    return AppConst::Get().AssetBundleManifestName;
}

std::string Utility::GetCurrentPlatformName() {
    return PlatformToName(engine::Application::platform());
}

std::string Utility::PlatformToName(engine::RuntimePlatform platform) {
    switch (platform) {
    case engine::RuntimePlatform::WindowsPlayer:
        return "windows";
    case engine::RuntimePlatform::WindowsEditor:
        return "editor";
    case engine::RuntimePlatform::IPhonePlayer:
        return "ios";
    case engine::RuntimePlatform::Android:
        return "android";
    default:
        return "unkown";
    }
}

// ---- process

void Utility::Quit() {
    engine::Application::Quit();
}

bool Utility::IsDevelopmentBuild() {
    return engine::Application::isDevelopmentBuild();
}

std::string Utility::CreateGUID() {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    std::uint64_t hi = rng(), lo = rng();
    // Version 4, variant 1, as a random GUID has.
    hi = (hi & ~0xF000ull) | 0x4000ull;
    lo = (lo & ~(0xC0ull << 56)) | (0x80ull << 56);
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(32, '0');
    for (int i = 0; i < 16; ++i) {
        out[15 - i] = digits[(hi >> (4 * i)) & 0xF];
        out[31 - i] = digits[(lo >> (4 * i)) & 0xF];
    }
    return out;
}

std::string Utility::IpToString(std::uint32_t ip) {
    return std::to_string(ip >> 24) + "." + std::to_string((ip >> 16) & 0xFF) + "." +
           std::to_string((ip >> 8) & 0xFF) + "." + std::to_string(ip & 0xFF);
}

std::uint32_t Utility::StringToIp(std::string_view addr) {
    std::uint32_t out = 0;
    const char* p = addr.data();
    const char* end = addr.data() + addr.size();
    for (int part = 0; part < 4; ++part) {
        unsigned value = 0;
        auto [next, ec] = std::from_chars(p, end, value);
        if (ec != std::errc() || next == p || value > 255 || next - p > 3)
            return 0;
        out = (out << 8) | value;
        p = next;
        if (part < 3) {
            if (p == end || *p != '.')
                return 0;
            ++p;
        }
    }
    return p == end ? out : 0;
}

double Utility::GetSystemTimeStamp() {
    using clock = std::chrono::steady_clock;
    auto ticks = clock::now().time_since_epoch().count();
    constexpr auto perSecond = clock::period::den / clock::period::num;
    return static_cast<double>(ticks) / static_cast<double>(perSecond / 1000);
}

void Utility::SetTargetFrameRate(int rate) {
    engine::Application::SetTargetFrameRate(rate);
}
int Utility::GetTargetFrameRate() {
    return engine::Application::targetFrameRate();
}

void Utility::CopyToClipboard(std::string_view str) {
    engine::Clipboard::SetText(str);
}

void Utility::UnloadUnusedAssets() {
    engine::Resources::UnloadUnusedAssets();
}

void Utility::OpenIosShop(std::string_view) {}

std::map<std::string, std::string> Utility::GetWxLauncherFullParam() {
    return {};
}
std::string Utility::GetWxPlatform() {
    return "";
}

// ---- screen

int Utility::GetScreenMatchRatio() {
    float ratio = float(engine::Screen::height()) / float(engine::Screen::width());
    return ratio < AppConst::Get().ReferenceScreenRatio ? 1 : 0;
}

float Utility::GetUIFontScale() {
    float w = float(engine::Screen::width()), h = float(engine::Screen::height());
    const AppConst& c = AppConst::Get();
    if (c.ReferenceScreenRatio * w <= h)
        return w / c.ReferenceScreenWidth;
    return h / c.ReferenceScreenHeight;
}

engine::SafeArea Utility::GetSafeArea() {
    return engine::Screen::safeArea();
}

} // namespace Zor
