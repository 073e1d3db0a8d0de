// zor-player: starts a game folder through the launcher (extraction of its packaged files, the
// online update, the launch) and plays it.
#include "Player.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <csignal>
#include <iostream>
#include <map>
#include <string>

namespace {
extern "C" void OnSignal(int) {
    zorplayer::Stop();
}
} // namespace

int main(int argc, char** argv) {
    zorplayer::PlayerOptions options;
    CLI::App app{"zor-player: runs a game folder on the headless engine"};
    app.add_option("game", options.gameFolder,
                   "the game folder; the launcher installs into its PersistentData folder (config.ini, "
                   "lua.pak, the scripts)")
        ->required();
    app.add_option("-n,--frames", options.maxFrames, "stop after this many frames of the game (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("-t,--seconds", options.maxSeconds,
                   "stop after this many seconds, the launcher's included (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("-r,--fps", options.frameRate, "target frame rate")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("-l,--log-level", options.logLevel, "least severe log lines shown")
        ->check(CLI::IsMember({"log", "warning", "error", "exception"}))
        ->capture_default_str();
    app.add_option(
        "-s,--set", options.settings,
        "a config.ini setting key=value (repeatable), written after the extraction, before the update");
    app.add_option("-p,--platform", options.platform, "the platform the host believes it runs on")
        ->check(CLI::IsMember({"linux", "android", "ios", "windows", "editor"}))
        ->capture_default_str();
    app.add_option(
        "--packaged", options.packaged,
        "the packaged files: a folder, or a URL on Android (default: <game>/Data/StreamingAssets)");
    app.add_option("--persistent", options.persistentDataPath,
                   "the platform's data folder of the mobile platforms (default: <game>/Persistent)");
    app.add_option("--res-cdn-url", options.resCdnUrl, "the packaged files' base URL on the Windows player");
    app.add_flag("--debug-mode", options.debugMode,
                 "neither extract nor update: play the persistent folder as it is");
    app.add_option(
           "--answer", options.boxAnswer,
           "the button pressed on the launcher's message boxes: ok, or cancel (Continue at the version "
           "gate)")
        ->transform(CLI::CheckedTransformer(
            std::map<std::string, Zor::AppMsgBoxOption>{{"ok", Zor::AppMsgBoxOption::OK},
                                                        {"cancel", Zor::AppMsgBoxOption::Cancel}},
            CLI::ignore_case));
    app.add_flag("-d,--development", options.developmentBuild, "run as a development build (debug tools on)");
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        return zorplayer::Run(options, std::cout, isatty(STDOUT_FILENO) != 0, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "zor-player: " << e.what() << "\n";
        return zorplayer::kExitStartupFailed;
    }
}
