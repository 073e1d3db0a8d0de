#include "base/QuickList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using Zor::QuickList;

TEST(QuickList, RemoveSwapsInLastAndAddReusesTheStaleSlot) {
    auto a = std::make_shared<std::string>("A");
    auto b = std::make_shared<std::string>("B");
    auto c = std::make_shared<std::string>("C");
    auto d = std::make_shared<std::string>("D");
    QuickList<std::shared_ptr<std::string>> list;
    list.Add(a);
    list.Add(b);
    list.Add(c);

    list.RemoveAt(0);
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(list.GetAt(0), c);
    EXPECT_EQ(list.GetAt(1), b);
    EXPECT_EQ(list.GetAt(2), nullptr);
    EXPECT_EQ(c.use_count(), 3); // slot 0 and the stale slot 2
    EXPECT_EQ(a.use_count(), 1);

    list.Add(d);
    EXPECT_EQ(list.Size(), 3);
    EXPECT_EQ(list.GetAt(2), d);
    EXPECT_EQ(c.use_count(), 2); // slot 2 was overwritten, not appended after
}

TEST(QuickList, PopBackFromLastToEmptyThenDefault) {
    QuickList<int> list;
    EXPECT_EQ(list.PopBack(), 0);
    EXPECT_EQ(list.Size(), 0);
    EXPECT_TRUE(list.Empty());

    list.Add(1);
    list.Add(2);
    EXPECT_EQ(list.PopBack(), 2);
    EXPECT_EQ(list.PopBack(), 1);
    EXPECT_EQ(list.PopBack(), 0);
    EXPECT_EQ(list.Size(), 0);
    list.Add(3);
    EXPECT_EQ(list.Size(), 1);
    EXPECT_EQ(list.GetAt(0), 3);
}

TEST(QuickList, OutOfRangeIndexesReadDefaultAndRemoveNothing) {
    QuickList<int> list;
    list.Add(10);
    list.Add(20);
    list.Add(30);
    list.PopBack(); // slot 2 still holds 30 but is outside the list
    for (int index : {-1, 2, 3, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(list.GetAt(index), 0);
        list.RemoveAt(index);
        EXPECT_EQ(list.Size(), 2);
        EXPECT_EQ(list.GetAt(0), 10);
        EXPECT_EQ(list.GetAt(1), 20);
    }
    list.RemoveAt(1);
    EXPECT_EQ(list.Size(), 1);
    EXPECT_EQ(list.GetAt(0), 10);
}

TEST(QuickList, MoveOnlyItemsLeaveTheirSlot) {
    QuickList<std::unique_ptr<int>> list;
    list.Add(std::make_unique<int>(1));
    list.Add(std::make_unique<int>(2));
    list.Add(std::make_unique<int>(3));
    list.RemoveAt(0);
    EXPECT_EQ(list.Size(), 2);
    EXPECT_EQ(*list.PopBack(), 2);
    EXPECT_EQ(*list.PopBack(), 3);
    EXPECT_EQ(list.PopBack(), nullptr);
}
