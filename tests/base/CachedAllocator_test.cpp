#include "base/CachedAllocator.h"

#include <gtest/gtest.h>

#include <memory>

using Zor::CachedAllocator;

namespace {

struct Task {
    static inline int live = 0;
    Task() { ++live; }
    ~Task() { --live; }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    int payload = 0;
};

} // namespace

TEST(CachedAllocator, KeepsAtMostTheBoundAndReusesLastFreedFirst) {
    Task::live = 0;
    {
        CachedAllocator<Task> cache(2);
        auto a = cache.Alloc();
        auto b = cache.Alloc();
        auto c = cache.Alloc();
        Task* pa = a.get();
        Task* pb = b.get();
        cache.Free(std::move(a));
        cache.Free(std::move(b));
        cache.Free(std::move(c));
        EXPECT_EQ(Task::live, 2); // the third was dropped

        auto first = cache.Alloc();
        auto second = cache.Alloc();
        auto third = cache.Alloc();
        EXPECT_EQ(first.get(), pb);
        EXPECT_EQ(second.get(), pa);
        EXPECT_NE(third.get(), nullptr);
        EXPECT_NE(third.get(), pa);
        EXPECT_NE(third.get(), pb);
        EXPECT_EQ(Task::live, 3);
    }
    EXPECT_EQ(Task::live, 0);
}

TEST(CachedAllocator, FreeingNullIsIgnored) {
    CachedAllocator<Task> cache(2);
    cache.Free(nullptr);
    EXPECT_NE(cache.Alloc(), nullptr);
}
