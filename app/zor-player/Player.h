#pragma once
// The desktop player: runs a game folder the way the launcher's launch phase does. It makes the
// launcher object that survives scene loads, adds the host's root components to it and runs the
// frame loop in real time until the scripts quit, a limit is reached or Stop() is called.
//
// The game folder is the engine's current directory, so its "PersistentData" folder is the
// persistent data root (config.ini, lua.pak, the script folder "lua64", the download folder).
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace zorplayer {

struct PlayerOptions {
    std::string gameFolder;
    long long maxFrames = 0; // 0: no limit
    double maxSeconds = 0;   // 0: no limit
    int frameRate = 30;
    std::string logLevel = "log"; // log, warning, error, exception
    bool developmentBuild = false;
    // key=value pairs written into config.ini before the host starts.
    std::vector<std::string> settings;
    // An input file to replay (InputScript.h); "" for none. Relative to the current directory.
    std::string inputFile;
    // Where to write the screen as a PNG after the Render phase of frame screenshotFrame (frames
    // count from 1; 0: the last frame run); "" for no screenshot.
    std::string screenshotFile;
    long long screenshotFrame = 0;
};

// Exit codes of Run. A game that quits with a code of its own exits with that code.
enum ExitCode : int {
    kExitOk = 0,
    kExitStartupFailed = 1,
    kExitScriptFailed = 2, // the script "main" failed
    kExitInputFailed = 2,  // the input file could not be read or has a malformed line
    kExitUsage = 64,
    kExitOutputFailed = 73, // the screenshot was not written
};

// Runs the game; start-up failures are explained on `err`. Returns the process exit code.
int Run(const PlayerOptions& options, std::ostream& err);
// Ends the running frame loop at the next frame (safe to call from a signal handler).
void Stop();

} // namespace zorplayer
