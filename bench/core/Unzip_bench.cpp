// Unzipping an archive of 3,000 small files in 30 folders into a fresh folder, as a patch lands.
#include "core/util/Utility.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

namespace {

constexpr int kFiles = 3000;

struct Archive {
    std::filesystem::path root;

    Archive() {
        std::random_device rd;
        root = std::filesystem::temp_directory_path() / ("zor-bench-unzip-" + std::to_string(rd()));
        for (int i = 0; i < kFiles; ++i) {
            std::string path =
                (root / "src" / ("folder" + std::to_string(i % 30)) / ("file" + std::to_string(i) + ".lua"))
                    .string();
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            Zor::Utility::FileWriteAllText(path, std::string(256, static_cast<char>('a' + i % 26)));
        }
        Zor::Utility::ZipFolderTo((root / "src").string(), (root / "patch.zip").string());
    }
    ~Archive() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
};

void BM_UnzipThreeThousandFiles(benchmark::State& state) {
    static Archive archive;
    const std::filesystem::path dest = archive.root / "dest";
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dest);
        state.ResumeTiming();
        Zor::Utility::UnzipToFolder((archive.root / "patch.zip").string(), dest.string());
    }
    state.SetItemsProcessed(state.iterations() * kFiles);
}
BENCHMARK(BM_UnzipThreeThousandFiles)->Unit(benchmark::kMillisecond);

} // namespace
