// The player's idle frame cost with many components, and its start-up time from process start
// to the end of the first frame.
#include "core/app/AppRoot.h"
#include "core/package/FilePackageManager.h"
#include "core/script/LuaFileUtils.h"
#include "core/script/LuaScriptManager.h"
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

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Idle final : engine::Behaviour {
    ZOR_OBJECT(Idle, engine::Behaviour, "Bench.Idle")
public:
    void Update() override { benchmark::DoNotOptimize(this); }
};

// A game folder with one script, removed afterwards.
struct GameFolder {
    fs::path root;
    explicit GameFolder(const char* main) {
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

void BM_IdleFrame(benchmark::State& state) {
    GameFolder game("local n = 0");
    engine::Log::SetEcho(false);
    engine::Platform::Reset(game.root.string());
    {
        engine::Engine engine;
        engine::GameObject* launcher = engine::GameObject::Create("Launcher");
        launcher->AddComponent<Zor::AppRoot>();
        const int components = static_cast<int>(state.range(0));
        for (int o = 0; o < components / 100; ++o) {
            engine::GameObject* go = engine::GameObject::Create("Object");
            for (int c = 0; c < 100; ++c)
                go->AddComponent<Idle>();
        }
        engine.Step(0); // first frame: require "main", Start everything
        for (auto _ : state)
            engine.Step(1.0f / 60);
        state.SetItemsProcessed(state.iterations() * components);
        engine.Quit();
    }
    Zor::FilePackageManager::ResetForTests();
    Zor::Utility::ResetForTests();
    engine::Platform::Reset();
    engine::Log::SetEcho(true);
}
BENCHMARK(BM_IdleFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
    GameFolder game("local cjson = require('cjson') local t = cjson.encode({started = true})");
    std::string folder = game.root.string();
    char* argv[] = {const_cast<char*>(ZOR_PLAYER_PATH),
                    folder.data(),
                    const_cast<char*>("-n"),
                    const_cast<char*>("1"),
                    const_cast<char*>("-l"),
                    const_cast<char*>("error"),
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
