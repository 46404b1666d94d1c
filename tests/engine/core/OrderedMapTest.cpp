/*
 * Checks a map that finds entries by key but iterates in the order they were inserted. The tests
 * go through inserting, overwriting, erasing, copying, moving and comparing, and look at both the
 * order and the lookup by key, since the two have to agree after each change. They also fix what
 * callers may rely on, such as references that stay valid while other entries come and go.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::OrderedMap;

namespace {

// Collects the keys in iteration order, so one comparison checks both the content and the order.
template <typename M>
std::vector<typename M::key_type> Keys(const M& map) {
    std::vector<typename M::key_type> keys;
    for (const auto& [k, v] : map) keys.push_back(k);
    return keys;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(OrderedMapTest, IteratesInInsertionOrderNotKeyOrder) {
    OrderedMap<std::string, int> map;
    map["Gold"] = 1;
    map["Diamond"] = 2;
    map["Exp"] = 3;
    map["Apple"] = 4;
    EXPECT_EQ(Keys(map), (Strings{"Gold", "Diamond", "Exp", "Apple"}));
    EXPECT_EQ(map.front().first, "Gold");
    EXPECT_EQ(map.back().first, "Apple");
}

TEST(OrderedMapTest, AssigningAnExistingKeyKeepsItsPlace) {
    OrderedMap<int, std::string> map{{3, "c"}, {1, "a"}, {2, "b"}};
    // Neither way of overwriting moves the entry, so the order stays 3, 1, 2.
    map[1] = "A";
    map.insert_or_assign(3, "C");
    EXPECT_EQ(Keys(map), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(map.at(1), "A");
    EXPECT_EQ(map.at(3), "C");
}

TEST(OrderedMapTest, InsertAndEmplaceDoNotOverwrite) {
    OrderedMap<std::string, int> map;
    auto [it, inserted] = map.insert({"a", 1});
    EXPECT_TRUE(inserted);
    EXPECT_EQ(it->second, 1);
    // A refused insert returns an iterator to the entry already there, with its old value of 1.
    auto again = map.insert({"a", 2});
    EXPECT_FALSE(again.second);
    EXPECT_EQ(again.first->second, 1);
    EXPECT_FALSE(map.emplace("a", 3).second);
    EXPECT_FALSE(map.try_emplace("a", 4).second);
    EXPECT_EQ(map.at("a"), 1);
    EXPECT_EQ(map.size(), 1u);
}

TEST(OrderedMapTest, OperatorBracketAppendsValueInitialised) {
    OrderedMap<std::string, int64_t> map;
    // Reading a missing key through the brackets adds it with the value 0, so contains or find is
    // the way to ask without changing the map.
    EXPECT_EQ(map["missing"], 0);
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(map.contains("missing"));
}

TEST(OrderedMapTest, FindContainsCountAndAt) {
    const OrderedMap<int, int> map{{5, 50}, {7, 70}};
    EXPECT_TRUE(map.contains(5));
    EXPECT_FALSE(map.contains(6));
    EXPECT_EQ(map.count(7), 1u);
    EXPECT_EQ(map.count(8), 0u);
    ASSERT_NE(map.find(7), map.end());
    EXPECT_EQ(map.find(7)->second, 70);
    EXPECT_EQ(map.find(8), map.end());
    // The cast discards the result on purpose; only the exception matters here.
    EXPECT_THROW((void)map.at(8), std::out_of_range);
}

TEST(OrderedMapTest, EraseByKeyKeepsTheOrderOfTheRest) {
    OrderedMap<int, int> map{{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    EXPECT_EQ(map.erase(2), 1u);
    // Erasing a missing key is no error and reports 0 entries removed.
    EXPECT_EQ(map.erase(2), 0u);
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3, 4}));
    EXPECT_FALSE(map.contains(2));
    // A key erased and added again goes to the end.
    map[2] = 9;
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 3, 4, 2}));
    EXPECT_EQ(map.at(2), 9);
}

TEST(OrderedMapTest, EraseWhileIteratingReturnsTheNextEntry) {
    OrderedMap<int, int> map;
    for (int i = 0; i < 10; ++i) map[i] = i;
    for (auto it = map.begin(); it != map.end();) {
        // The erased iterator must not be advanced, so the loop goes on from the one erase
        // returns. Key 9 is the last entry, so erasing it has to return end() for the loop to
        // stop.
        if (it->first % 3 == 0)
            it = map.erase(it);
        else
            ++it;
    }
    EXPECT_EQ(Keys(map), (std::vector<int>{1, 2, 4, 5, 7, 8}));
    // Lookup is checked as well as iteration, because a key could vanish from one and remain in
    // the other.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(map.contains(i), i % 3 != 0) << i;
}

TEST(OrderedMapTest, ReferencesSurviveGrowthAndOtherErasures) {
    OrderedMap<int, std::string> map;
    map[0] = "first";
    std::string& first = map[0];
    for (int i = 1; i < 1000; ++i) map[i] = std::to_string(i);
    // This removes the 500 odd keys from 1 to 999 and leaves 500, key 0 among them.
    for (int i = 1; i < 1000; i += 2) map.erase(i);
    // The address is compared as well as the text, so an entry moved to new storage would be
    // noticed.
    EXPECT_EQ(&first, &map.at(0));
    EXPECT_EQ(first, "first");
    EXPECT_EQ(map.size(), 500u);
}

TEST(OrderedMapTest, CopyIsIndependentAndKeepsOrder) {
    OrderedMap<std::string, int> original{{"b", 1}, {"a", 2}};
    OrderedMap<std::string, int> copy = original;
    copy["a"] = 20;
    copy.erase("b");
    copy["c"] = 3;
    EXPECT_EQ(Keys(original), (Strings{"b", "a"}));
    EXPECT_EQ(original.at("a"), 2);
    // Changing "a" kept its place, "b" is gone and "c" went to the end, all without touching the
    // original.
    EXPECT_EQ(Keys(copy), (Strings{"a", "c"}));
    // Lookups of the copy find its own entries, not the original's.
    copy.find("a")->second = 21;
    EXPECT_EQ(original.at("a"), 2);

    OrderedMap<std::string, int> assigned;
    // The entry already present must disappear in the assignment, or the two maps would not be
    // equal.
    assigned["z"] = 0;
    assigned = original;
    EXPECT_EQ(assigned, original);
    assigned["b"] = 5;
    EXPECT_EQ(original.at("b"), 1);
}

TEST(OrderedMapTest, MoveLeavesTheSourceEmptyAndUsable) {
    OrderedMap<std::string, int> source{{"x", 1}, {"y", 2}};
    OrderedMap<std::string, int> moved = std::move(source);
    EXPECT_EQ(Keys(moved), (Strings{"x", "y"}));
    EXPECT_EQ(moved.at("y"), 2);
    // The standard leaves most moved-from containers in an unspecified state; this map promises an
    // empty one that can be filled again.
    EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move)
    EXPECT_FALSE(source.contains("x"));
    source["z"] = 3;
    EXPECT_EQ(Keys(source), (Strings{"z"}));

    OrderedMap<std::string, int> target{{"old", 0}};
    target = std::move(moved);
    EXPECT_EQ(Keys(target), (Strings{"x", "y"}));
    EXPECT_FALSE(target.contains("old"));
    EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)
}

TEST(OrderedMapTest, EqualityDependsOnOrder) {
    OrderedMap<int, int> a{{1, 1}, {2, 2}};
    OrderedMap<int, int> b{{1, 1}, {2, 2}};
    // The same pairs as in a, in the other order, which is enough to make the maps unequal.
    OrderedMap<int, int> c{{2, 2}, {1, 1}};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    b[2] = 3;
    EXPECT_NE(a, b);
}

TEST(OrderedMapTest, HoldsMoveOnlyValuesAndEnumKeys) {
    // The values run against the insertion order, so Egg coming first below cannot be the result
    // of sorting by number.
    enum class Kind { Egg = 2, Mantis = 1 };
    OrderedMap<Kind, std::unique_ptr<int>> map;
    map.try_emplace(Kind::Egg, std::make_unique<int>(2));
    map[Kind::Mantis] = std::make_unique<int>(1);
    EXPECT_EQ(*map.at(Kind::Egg), 2);
    EXPECT_EQ(map.begin()->first, Kind::Egg);
    OrderedMap<Kind, std::unique_ptr<int>> moved = std::move(map);
    EXPECT_EQ(*moved.at(Kind::Mantis), 1);
}

TEST(OrderedMapTest, ClearEmptiesEverything) {
    OrderedMap<int, int> map{{1, 1}, {2, 2}};
    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    EXPECT_FALSE(map.contains(1));
    // Key 2 was present before the clear, so a stale lookup entry for it would show here.
    map[2] = 7;
    EXPECT_EQ(map.size(), 1u);
}

TEST(OrderedMapTest, ReverseIterationGoesFromNewestToOldest) {
    OrderedMap<int, int> map{{3, 0}, {1, 0}, {2, 0}};
    std::vector<int> keys;
    for (auto it = map.rbegin(); it != map.rend(); ++it) keys.push_back(it->first);
    EXPECT_EQ(keys, (std::vector<int>{2, 1, 3}));
}
