/*
 * Checks a map from one key to a list of values: the order of keys and values, the answers for
 * absent keys, and the removal of a key together with its last value.
 */
#include "framework/MultiMap.h"

#include <gtest/gtest.h>

#include <string>

TEST(MultiMapTest, KeepsKeysInAscendingOrderAndValuesInAddOrder) {
    MultiMap<int, std::string> map;
    map.Add(5, "b");
    map.Add(1, "x");
    map.Add(5, "a");
    // Counts keys, not values: three values were added under two keys.
    EXPECT_EQ(map.Count(), 2u);
    EXPECT_EQ(map.FirstKey(), 1);
    EXPECT_EQ(map.First().second, std::vector<std::string>{"x"});
    EXPECT_EQ(map.GetAll(5), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(map.GetOne(5), "b");
    EXPECT_TRUE(map.Contains(5, "a"));
    EXPECT_FALSE(map.Contains(5, "x"));
    ASSERT_NE(map[5], nullptr);
    // The index operator gives a pointer to the stored list, so this push changes the map itself.
    map[5]->push_back("c");
    EXPECT_EQ(map.GetAll(5).size(), 3u);
    EXPECT_EQ(map.GetDictionary().begin()->first, 1);
}

TEST(MultiMapTest, AbsentKeysGiveEmptyResults) {
    MultiMap<int, int> map;
    EXPECT_TRUE(map.GetAll(3).empty());
    EXPECT_EQ(map[3], nullptr);
    // With no value to return, GetOne gives a default-constructed one, which for int cannot be
    // told from a stored 0.
    EXPECT_EQ(map.GetOne(3), 0);
    EXPECT_FALSE(map.ContainsKey(3));
    EXPECT_FALSE(map.Remove(3));
    EXPECT_FALSE(map.Remove(3, 1));
    EXPECT_THROW(map.First(), std::out_of_range);
}

TEST(MultiMapTest, RemovingTheLastValueRemovesTheKey) {
    MultiMap<int, int> map;
    map.Add(1, 10);
    map.Add(1, 11);
    map.Add(1, 10);
    EXPECT_TRUE(map.Remove(1, 10));
    // Removing a value takes out its first match alone: 10, 11, 10 becomes 11, 10.
    EXPECT_EQ(map.GetAll(1), (std::vector<int>{11, 10}));
    EXPECT_FALSE(map.Remove(1, 99));
    EXPECT_TRUE(map.Remove(1, 11));
    EXPECT_TRUE(map.Remove(1, 10));
    EXPECT_FALSE(map.ContainsKey(1));
    EXPECT_EQ(map.Count(), 0u);
}

// Filling and emptying 150 keys three times gives the map old lists to use again. If one kept its
// contents, key 7 could come back as 7, 1 instead of just 1.
TEST(MultiMapTest, ReusedListsStartEmpty) {
    MultiMap<int, int> map;
    for (int round = 0; round < 3; ++round) {
        for (int k = 0; k < 150; ++k) map.Add(k, k);
        for (int k = 0; k < 150; ++k) EXPECT_TRUE(map.Remove(k));
    }
    map.Add(7, 1);
    EXPECT_EQ(map.GetAll(7), std::vector<int>{1});
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
}
