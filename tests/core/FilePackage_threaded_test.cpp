#include "support/CoreTest.h"

#include <thread>

using namespace Zor;

namespace {
struct FilePackageThreadsTest : coretest::CoreTest {};
} // namespace

TEST_F(FilePackageThreadsTest, ConcurrentReadsOfOnePackageGetTheirOwnBytes) {
    const std::string pak = Path("lua.pak");
    {
        FilePackage p(pak, FileAccess::ReadWrite);
        for (std::uint64_t id = 0; id < 32; ++id)
            p.UpdateFile(id, static_cast<std::uint32_t>(id + 1),
                         std::vector<std::uint8_t>(1000 + id * 37, static_cast<std::uint8_t>(id)));
    }
    FilePackage p(pak, FileAccess::Read);
    std::vector<std::thread> threads;
    std::atomic<int> wrong{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            std::vector<std::uint8_t> buffer(4000);
            for (int round = 0; round < 200; ++round) {
                std::uint64_t id = static_cast<std::uint64_t>((round * 7 + t) % 32);
                int n = p.ReadFile(p.FindFileIndex(id), buffer);
                if (n != static_cast<int>(1000 + id * 37) ||
                    !std::all_of(buffer.begin(), buffer.begin() + n, [&](std::uint8_t b) { return b == id; }))
                    ++wrong;
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(wrong.load(), 0);
}
