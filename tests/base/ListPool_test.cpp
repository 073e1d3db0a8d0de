#include "base/ListPool.h"

#include <gtest/gtest.h>

using Zor::ListPool;

namespace {

struct ListPoolTest : ::testing::Test {
    void SetUp() override { ListPool<int>::Reset(); }
};

} // namespace

TEST_F(ListPoolTest, ReleasedListComesBackClearedWithItsStorage) {
    auto* list = ListPool<int>::Get();
    EXPECT_TRUE(list->empty());
    list->assign({1, 2, 3, 4});
    const auto* storage = list->data();
    ListPool<int>::Release(list);
    EXPECT_TRUE(list->empty());

    auto* again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    again->push_back(9);
    EXPECT_EQ(again->data(), storage);
}
