// Reading 1,000 scripts from lua.pak against reading them as loose files, both into one shared
// read buffer as the script read hook does.
#include "core/io/FileStream.h"
#include "core/package/FilePackage.h"
#include "core/package/PackageWriter.h"
#include "core/util/Utility.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

constexpr int kScripts = 1000;

struct Scripts {
    std::filesystem::path root;
    std::vector<std::string> files;
    std::vector<std::uint64_t> ids;

    Scripts() {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() / ("zor-bench-" + std::to_string(rd()));
        std::mt19937 rng(5);
        Zor::PackageWriter writer((root / "lua.pak").string());
        for (int i = 0; i < kScripts; ++i) {
            std::string relative = "lua64/ui/panel" + std::to_string(i) + ".lua";
            std::vector<std::uint8_t> text(1024 + rng() % 8192, static_cast<std::uint8_t>('a' + i % 26));
            std::string path = (root / relative).string();
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            Zor::Utility::FileWriteAllBytes(path, text);
            std::uint64_t id = Zor::Utility::RelativePathToHash(relative);
            writer.Add(id, Zor::Utility::GetCRC32(text), text);
            files.push_back(path);
            ids.push_back(id);
        }
        writer.Finish();
    }
    ~Scripts() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

Scripts& Fixture() {
    static Scripts scripts;
    return scripts;
}

std::vector<std::uint8_t>& SharedBuffer() {
    static std::vector<std::uint8_t> buffer(2097152);
    return buffer;
}

void BM_ReadScriptsFromPackage(benchmark::State& state) {
    auto& s = Fixture();
    Zor::FilePackage package((s.root / "lua.pak").string(), Zor::FileAccess::Read);
    for (auto _ : state) {
        std::int64_t total = 0;
        for (std::uint64_t id : s.ids)
            total += package.ReadFile(package.FindFileIndex(id), SharedBuffer());
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kScripts);
}

void BM_ReadScriptsAsLooseFiles(benchmark::State& state) {
    auto& s = Fixture();
    for (auto _ : state) {
        std::int64_t total = 0;
        for (const std::string& path : s.files) {
            if (!Zor::Utility::FileExists(path))
                continue;
            Zor::FileStream in(path, Zor::FileMode::Open, Zor::FileAccess::Read);
            total += static_cast<std::int64_t>(in.Read(SharedBuffer()));
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kScripts);
}

} // namespace

BENCHMARK(BM_ReadScriptsFromPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadScriptsAsLooseFiles)->Unit(benchmark::kMillisecond);
