// Property names interned from several threads at once get one id each.
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

TEST(PropertyIdThreads, EveryThreadSeesTheSameIdForAName) {
    constexpr int kThreads = 4;
    constexpr int kNames = 500;
    static constexpr int kSteps[kThreads] = {1, 3, 7, 11}; // coprime to kNames: each a permutation
    std::vector<std::vector<int>> ids(kThreads, std::vector<int>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ids] {
            // Each thread walks the names in its own order, so first sightings race.
            for (int i = 0; i < kNames; ++i) {
                const int n = (i * kSteps[t]) % kNames;
                ids[static_cast<std::size_t>(t)][static_cast<std::size_t>(n)] =
                    engine::Shader::PropertyToID("_Threaded" + std::to_string(n));
            }
        });
    }
    for (auto& th : threads) {
        th.join();
    }
    for (int n = 0; n < kNames; ++n) {
        const int id = ids[0][static_cast<std::size_t>(n)];
        for (int t = 1; t < kThreads; ++t) {
            EXPECT_EQ(ids[static_cast<std::size_t>(t)][static_cast<std::size_t>(n)], id);
        }
        EXPECT_EQ(engine::Shader::IDToPropertyName(id), "_Threaded" + std::to_string(n));
    }
}
