// Reading 1,000 scripts as the script host reads them: through the script state's read hook, the
// resolver (download folder, then script folder, on disk) and AppRoot's read hook, into its one
// shared read buffer; once with every script in lua.pak only, once with every script as a loose
// file in the script folder only.
#include "core/app/AppRoot.h"
#include "core/config/AppConst.h"
#include "core/io/FileStream.h"
#include "core/package/FilePackageManager.h"
#include "core/package/PackageWriter.h"
#include "core/script/LuaFileUtils.h"
#include "core/script/LuaScriptManager.h"
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kScripts = 1000;

std::string ModuleName(int i) {
    return "ui/panel" + std::to_string(i);
}

// A game folder holding the scripts either in lua.pak or as loose files, removed afterwards.
struct GameFolder {
    fs::path root;
    explicit GameFolder(bool packed) {
        std::random_device rd;
        root = fs::temp_directory_path() / ("zor-bench-" + std::to_string(rd()));
        const fs::path data = root / "PersistentData";
        fs::create_directories(data / "lua64");
        std::mt19937 rng(5);
        Zor::PackageWriter writer((data / "lua.pak").string());
        for (int i = 0; i < kScripts; ++i) {
            const std::string relative = "lua64/" + ModuleName(i) + ".lua";
            std::vector<std::uint8_t> text(1024 + rng() % 8192, static_cast<std::uint8_t>('a' + i % 26));
            if (packed) {
                writer.Add(Zor::Utility::RelativePathToHash(relative), Zor::Utility::GetCRC32(text), text);
            } else {
                fs::create_directories((data / relative).parent_path());
                Zor::Utility::FileWriteAllBytes((data / relative).string(), text);
            }
        }
        writer.Finish();
    }
    ~GameFolder() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

// The script host of AppRoot's creation: the package, the two search folders, the read hook and
// the script state.
struct ScriptHost {
    explicit ScriptHost(const GameFolder& game) {
        engine::Log::SetEcho(false);
        engine::Platform::Reset(game.root.string());
        const std::string persistent = Zor::Utility::GetRuntimePersistentDataPath();
        Zor::FilePackageManager::Instance().AddPackage(
            Zor::Utility::CombinePath(persistent, Zor::AppConst::Get().LuaPackFileName),
            Zor::FileAccess::Read);
        Zor::LuaFileUtils& files = Zor::LuaFileUtils::Instance();
        files.AddSearchPath(Zor::Utility::GetRuntimeDownloadPath(), false);
        files.AddSearchPath(Zor::Utility::GetRuntimeLuaPath(), false);
        files.readFileCallback = [folder = Zor::Utility::GetRuntimeLuaFolderName()](const std::string& path,
                                                                                    int& readLen) {
            return Zor::AppRoot::ReadScriptFile(folder, path, readLen);
        };
        Zor::LuaScriptManager::Instance().Init(Zor::LuaScriptManager::RegisterStep{});
    }
    ~ScriptHost() {
        Zor::LuaScriptManager::Instance().Destroy();
        Zor::FilePackageManager::ResetForTests();
        Zor::LuaFileUtils::Dispose();
        Zor::Utility::ResetForTests();
        engine::Platform::Reset();
        engine::Log::SetEcho(true);
    }
};

void ReadAll(benchmark::State& state, bool packed) {
    GameFolder game(packed);
    ScriptHost host(game);
    const script::LuaState::ReadHook& read = Zor::LuaScriptManager::Instance().luaState()->readHook();
    std::vector<std::string> modules;
    for (int i = 0; i < kScripts; ++i) {
        modules.push_back(ModuleName(i));
    }
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const std::string& module : modules) {
            auto bytes = read(module);
            if (!bytes) {
                state.SkipWithError("a script was not found");
                return;
            }
            total += static_cast<std::int64_t>(bytes->size());
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kScripts);
}

void BM_ReadScriptsFromPackage(benchmark::State& state) {
    ReadAll(state, true);
}
void BM_ReadScriptsAsLooseFiles(benchmark::State& state) {
    ReadAll(state, false);
}

} // namespace

BENCHMARK(BM_ReadScriptsFromPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScriptsAsLooseFiles)->Unit(benchmark::kMillisecond);
