// The launcher's two heavy steps beside the command-line tools on the same archives: applying a
// patch archive of 2,000 files with the zip worker against "unzip -o", and decoding the packaged
// LZMA-alone script package against "xz --format=lzma -d".
#include "core/util/Utility.h"
#include "engine/core/Log.h"
#include "launcher/UnzipRequest.h"

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kPatchFiles = 2000;

// Text-like bytes that compress about as well as scripts and tables do.
std::string Content(std::mt19937& rng, std::size_t size) {
    static const char* words[] = {"local ", "function ", "return ",  "end\n", "if ", "then ",
                                  "self.",  "= ",        "nil",      "true",  "{ ",  "} ",
                                  "(",      ")",         "\"name\"", "1234",  ", "};
    std::string out;
    while (out.size() < size)
        out += words[rng() % std::size(words)];
    out.resize(size);
    return out;
}

struct Fixture {
    fs::path root =
        fs::temp_directory_path() / ("zor-launcher-bench-" + std::to_string(std::random_device{}()));
    fs::path patch = root / "patch.zip";
    fs::path packed = root / "lua.pak.7z";

    Fixture() {
        engine::Log::SetEcho(false);
        fs::create_directories(root);
        std::mt19937 rng(7);
        std::vector<std::string> contents;
        int error = 0;
        zip_t* zip = zip_open(patch.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!zip)
            throw std::runtime_error("cannot create the patch archive");
        contents.reserve(kPatchFiles);
        for (int i = 0; i < kPatchFiles; ++i) {
            contents.push_back(Content(rng, 512 + rng() % 8192));
            const std::string name =
                "lua64/mod" + std::to_string(i % 40) + "/file" + std::to_string(i) + ".lua";
            zip_source_t* source = zip_source_buffer(zip, contents.back().data(), contents.back().size(), 0);
            if (zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0)
                throw std::runtime_error("cannot add to the patch archive");
        }
        if (zip_close(zip) != 0)
            throw std::runtime_error("cannot write the patch archive");
        const std::string pak = Content(rng, 16 << 20);
        Zor::Utility::LzmaDataToFile({reinterpret_cast<const std::uint8_t*>(pak.data()), pak.size()},
                                     packed.string());
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path Fresh(const char* name) const {
        fs::path dir = root / name;
        fs::remove_all(dir);
        fs::create_directories(dir);
        return dir;
    }
};

const Fixture& Files() {
    static const Fixture fixture;
    return fixture;
}

void Run(benchmark::State& state, const std::string& command) {
    if (std::system(command.c_str()) != 0)
        state.SkipWithError(("failed: " + command).c_str());
}

void BM_PatchOf2000Files_UnzipRequest(benchmark::State& state) {
    const Fixture& f = Files();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dest = f.Fresh("unzip-request");
        state.ResumeTiming();
        Zor::UnzipRequest request(f.patch.string(), dest.string());
        request.Start();
        while (!request.isDone())
            std::this_thread::yield();
        if (request.error())
            state.SkipWithError("the zip worker failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.patch)));
}

void BM_PatchOf2000Files_UnzipCommand(benchmark::State& state) {
    const Fixture& f = Files();
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path dest = f.Fresh("unzip-command");
        state.ResumeTiming();
        Run(state, "unzip -o -qq '" + f.patch.string() + "' -d '" + dest.string() + "'");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.patch)));
}

void BM_PackagedPak_DeLzmaFileToFile(benchmark::State& state) {
    const Fixture& f = Files();
    const std::string out = (f.root / "lua.pak").string();
    for (auto _ : state)
        Zor::Utility::DeLzmaFileToFile(f.packed.string(), out);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.packed)));
}

void BM_PackagedPak_XzLzmaCommand(benchmark::State& state) {
    const Fixture& f = Files();
    const std::string out = (f.root / "lua.pak.xz-out").string();
    for (auto _ : state)
        Run(state, "xz --format=lzma -dc '" + f.packed.string() + "' > '" + out + "'");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.packed)));
}

} // namespace

BENCHMARK(BM_PatchOf2000Files_UnzipRequest)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PatchOf2000Files_UnzipCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PackagedPak_DeLzmaFileToFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PackagedPak_XzLzmaCommand)->Unit(benchmark::kMillisecond)->UseRealTime();
