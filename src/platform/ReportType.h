#pragma once
// Funnel event ids: numbered steps of start-up and of the first play.
namespace Zor {

struct ReportType {
    static constexpr int LauncherGame = 102;
    static constexpr int BeginUnpack = 103;
    static constexpr int EndUnpack = 104;
    static constexpr int BeginUpdate = 105;
    static constexpr int EndUpdate = 106;
    static constexpr int BeginInit = 107;
    static constexpr int EndInit = 108;
    static constexpr int CheckClientVersion = 109;
    static constexpr int LoginSucc = 202;
    static constexpr int ChoiceSvr = 203;
    static constexpr int ChoiceSvrSucc = 204;
    static constexpr int CreateRole = 205;
    static constexpr int ClickEnterGame = 220;
    static constexpr int LoadingFirstMap = 221;
    static constexpr int LoadingFirstMapSucc = 222;
};

// Event ids of the browser mini-game entry.
struct WxCustomEventType {
    static constexpr int GameEntry = 1011;
    static constexpr int StartMiniGame = 1012;
    static constexpr int LoadingMiniGame = 1013;
    static constexpr int LoadMiniGameSucc = 1014;
    static constexpr int WinMiniGame = 1015;
    static constexpr int EndMiniGame = 1016;
    static constexpr int LoadMiniGameFail = 1017;
};

} // namespace Zor
