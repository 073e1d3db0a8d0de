#pragma once
// The keys of config.ini and version.ini. Each constant equals its own name; the spellings are
// those stored in the files and read by the scripts.
#include <string_view>

namespace Zor {

struct AppConfigKey {
    static constexpr std::string_view EngineVersion = "EngineVersion";
    static constexpr std::string_view EngineVersionEx = "EngineVersionEx";
    static constexpr std::string_view Version = "Version";
    static constexpr std::string_view Language = "Language";
    static constexpr std::string_view VersionBaseUrl = "VersionBaseUrl";
    static constexpr std::string_view PatchBaseUrl = "PatchBaseUrl";
    static constexpr std::string_view ResCdnUrl = "ResCdnUrl";
    static constexpr std::string_view ReportUrl = "ReportUrl";
    static constexpr std::string_view Update = "Update";
    static constexpr std::string_view UseZipPatch = "UseZipPatch";
    static constexpr std::string_view UseMicroClient = "UseMicroClient";
    static constexpr std::string_view MicroClientDeamonDownload = "MicroClientDeamonDownload";
    static constexpr std::string_view Channel = "Channel";
    static constexpr std::string_view ChannelId = "ChannelId";
    static constexpr std::string_view UsePasswardLogin = "UsePasswardLogin";
    static constexpr std::string_view SwitchChannel = "SwitchChannel";
    static constexpr std::string_view UseRegengxin = "UseRegengxin";
    static constexpr std::string_view UseMiniGame = "UseMiniGame";
    static constexpr std::string_view ConfuseKey = "ConfuseKey";
    // The host's own: the CA certificates (PEM) that secure WebSockets trust instead of the
    // system's store; a relative path is taken from the folder of config.ini.
    static constexpr std::string_view TrustedCaFile = "TrustedCaFile";

    // Default of "ReportUrl" where a reader has none of its own: the report server of the game.
    static constexpr std::string_view DefaultReportUrl = "https://report.zor-game.invalid/";
};

} // namespace Zor
