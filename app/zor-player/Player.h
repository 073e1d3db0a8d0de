#pragma once
// The desktop player: starts a game folder the way the first scene does. It makes the launcher
// object that survives scene loads with the launcher on it, which extracts the packaged files,
// brings the installation up to the published version and launches the host (the SDK bridge, the
// application root, the crash-report set-up); then it runs the frame loop in real time until the
// scripts quit, a limit is reached or Stop() is called.
//
// The game folder is the engine's current directory, so its "PersistentData" folder is the
// desktop persistent data root (config.ini, lua.pak, the script folder "lua64", the download
// folder). The platform the host believes it runs on and every folder can be chosen, so that a
// run (or a test) never touches a folder it did not name.
#include "launcher/LauncherUi.h"

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace zorplayer {

struct PlayerOptions {
    std::string gameFolder;
    long long maxFrames = 0; // frames of the game after the launch; 0: no limit
    double maxSeconds = 0;   // the whole run, launcher included; 0: no limit
    int frameRate = 30;
    std::string logLevel = "log"; // log, warning, error, exception
    bool developmentBuild = false;
    // key=value pairs written into config.ini after the extraction, before the update.
    std::vector<std::string> settings;

    // ---- the platform and its folders (empty: the engine's defaults under the game folder)
    std::string platform = "linux"; // linux, android, ios, windows, editor
    std::string packaged;           // the packaged files: a folder, or a URL (Android)
    std::string persistentDataPath; // the platform's data folder (mobile platforms)
    std::string resCdnUrl;          // the packaged files' base on the Windows desktop player
    // The launcher neither extracts nor updates: the persistent folder is played as it is.
    bool debugMode = false;
    // The button the console presses on the launcher's message box (OK where the box has no other).
    Zor::AppMsgBoxOption boxAnswer = Zor::AppMsgBoxOption::OK;
};

// Exit codes of Run.
enum ExitCode : int { kExitOk = 0, kExitStartupFailed = 1, kExitScriptFailed = 2, kExitUsage = 64 };

// Runs the game. The launcher's progress goes to `out` (a line in place when `outIsTerminal`),
// start-up failures are explained on `err`. Returns the process exit code.
int Run(const PlayerOptions& options, std::ostream& out, bool outIsTerminal, std::ostream& err);
// Ends the running frame loop at the next frame (safe to call from a signal handler).
void Stop();

} // namespace zorplayer
