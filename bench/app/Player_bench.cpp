// The player's frame with the full host (every layer, the binding tree, AppRoot) and a game whose
// update callback makes `tables` small tables a frame; and the player's start-up time from process
// start to the end of the first frame.
#include "HostServices.h"

#include "core/app/AppRoot.h"
#include "core/package/FilePackageManager.h"
#include "core/util/Utility.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A game folder with one script, removed afterwards.
struct GameFolder {
    fs::path root;
    explicit GameFolder(const std::string& main) {
        std::random_device rd;
        root = fs::temp_directory_path() / ("zor-bench-" + std::to_string(rd()));
        fs::create_directories(root / "PersistentData/lua64");
        std::ofstream(root / "PersistentData/lua64/main.lua") << main;
    }
    ~GameFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// As the example game: AppRoot found on the launcher object, an update callback reading the frame
// time; a state of some thousand tables kept alive, and `tables` new ones a frame.
std::string GameScript(long long tables) {
    return "local state = {} for i = 1, 4000 do state[i] = { id = i, name = 'unit' .. i, hp = 100 } end\n"
           "local made = 0\n"
           "local root = Engine.GameObject.Find('Launcher'):GetComponent('AppRoot')\n"
           "root.onUpdateCallback = function()\n"
           "  local dt = Engine.Time.deltaTime\n"
           "  for i = 1, " +
           std::to_string(tables) +
           " do local t = { dt, i } made = made + #t end\n"
           "end\n";
}

void BM_PlayerFrame(benchmark::State& state) {
    GameFolder game(GameScript(state.range(0)));
    engine::Log::SetEcho(false);
    engine::Log::SetFilter(engine::LogType::Error);
    engine::Platform::Reset(game.root.string());
    zorplayer::InstallHostServices();
    {
        engine::Engine engine;
        engine::GameObject* launcher = engine::GameObject::Create("Launcher");
        launcher->AddComponent<Zor::AppRoot>();
        engine.Step(0); // first frame: require "main"
        for (int i = 0; i < 600; ++i) {
            engine.Step(1.0f / 60); // past the first collection cycles
        }
        for (auto _ : state) {
            engine.Step(1.0f / 60);
        }
        engine.Quit();
    }
    Zor::FilePackageManager::ResetForTests();
    Zor::Utility::ResetForTests();
    engine::Platform::Reset();
    engine::Log::SetFilter(engine::LogType::Log);
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_PlayerFrame)->ArgName("tables")->Arg(0)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
    GameFolder game("local cjson = require('cjson') local t = cjson.encode({started = true})");
    std::string folder = game.root.string();
    char* argv[] = {const_cast<char*>(ZOR_PLAYER_PATH),
                    folder.data(),
                    const_cast<char*>("-n"),
                    const_cast<char*>("1"),
                    const_cast<char*>("-l"),
                    const_cast<char*>("error"),
                    const_cast<char*>("--debug-mode"), // a folder of loose scripts: nothing to install
                    nullptr};
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, ZOR_PLAYER_PATH, nullptr, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start zor-player");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("zor-player failed");
            break;
        }
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
