// zor-player: plays a game folder (its PersistentData holds config.ini, lua.pak and the scripts).
#include "Player.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {
extern "C" void OnSignal(int) {
    zorplayer::Stop();
}
} // namespace

int main(int argc, char** argv) {
    zorplayer::PlayerOptions options;
    CLI::App app{"zor-player: runs a game folder on the headless engine"};
    app.add_option("game", options.gameFolder,
                   "the game folder; its PersistentData folder holds config.ini, lua.pak and the scripts")
        ->required();
    app.add_option("-n,--frames", options.maxFrames, "stop after this many frames (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("-t,--seconds", options.maxSeconds, "stop after this many seconds (0: no limit)")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    app.add_option("-r,--fps", options.frameRate, "target frame rate")
        ->check(CLI::Range(1, 1000))
        ->capture_default_str();
    app.add_option("-l,--log-level", options.logLevel, "least severe log lines shown")
        ->check(CLI::IsMember({"log", "warning", "error", "exception"}))
        ->capture_default_str();
    app.add_option("-s,--set", options.settings,
                   "a config.ini setting key=value (repeatable), written before start");
    app.add_flag("-d,--development", options.developmentBuild, "run as a development build (debug tools on)");
    app.add_option("--input", options.inputFile,
                   "replay the timed pointer, touch, key and text events of this file (docs/app.md)");
    auto* screenshot =
        app.add_option("--screenshot", options.screenshotFile, "write the rendered screen to this PNG file");
    app.add_option("--screenshot-frame", options.screenshotFrame,
                   "the frame to take the screenshot after (from 1; default: the last frame)")
        ->check(CLI::PositiveNumber)
        ->needs(screenshot);
    CLI11_PARSE(app, argc, argv);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    try {
        return zorplayer::Run(options, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "zor-player: " << e.what() << "\n";
        return zorplayer::kExitStartupFailed;
    }
}
