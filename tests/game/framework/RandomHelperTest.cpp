#include "framework/RandomHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "framework/Utils.h"
#include "support/EngineTest.h"

namespace {

class RandomHelperTest : public testing_support::EngineTest {
  protected:
    engine::Random& Source() { return engine::Random::Instance(); }
};

struct WeightsCase {
    std::vector<int32_t> weights;
    double draw;  // the scripted a, uniform in [0, sum]
    int32_t index;
};

}  // namespace

TEST_F(RandomHelperTest, RangesFollowTheEngineBounds) {
    Source().Seed(3);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = RandomHelper::RandomRange(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        const float f = RandomHelper::RandomRange(1.0f, 2.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
        sawMin |= v == 0;
        sawMax |= v == 2;
    }
    EXPECT_TRUE(sawMin && sawMax);
}

TEST_F(RandomHelperTest, WeightsIndexWalksInOrderSkippingZeroWeights) {
    const WeightsCase cases[] = {
        // [1, 1]: draws 0 and 1 go to the first index (its extra ticket), 2 to the second.
        {{1, 1}, 0, 0},
        {{1, 1}, 1, 0},
        {{1, 1}, 2, 1},
        // Zero weights are skipped, so [0, 3] always gives 1.
        {{0, 3}, 0, 1},
        {{0, 3}, 3, 1},
        {{0, 0}, 0, 0},
        {{}, 0, 0},
        {{2, 0, 3}, 2, 0},
        {{2, 0, 3}, 3, 2},
        {{2, 0, 3}, 5, 2},
        {{5}, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " of " << testing::PrintToString(c.weights));
        Source().Script({c.draw});
        EXPECT_EQ(RandomHelper::RandomWeightsIndex(c.weights), c.index);
        EXPECT_FALSE(Source().HasScript());
    }
}

TEST_F(RandomHelperTest, WeightedDrawsIncludeBothEndsOfTheSum) {
    Source().Seed(11);
    std::map<int32_t, int> counts;
    const int n = 30000;
    for (int i = 0; i < n; ++i) ++counts[RandomHelper::RandomWeightsIndex({1, 1})];
    // The first index wins on 0 and 1 of the draws 0..2.
    EXPECT_NEAR(counts[0] / double(n), 2.0 / 3.0, 0.02);
    EXPECT_NEAR(counts[1] / double(n), 1.0 / 3.0, 0.02);
}

TEST_F(RandomHelperTest, ItemByWeightsDoesNotSkipAZeroFirstWeight) {
    const std::vector<std::string> items{"A", "B"};
    const std::pair<double, std::string> draws[] = {{0, "A"}, {1, "B"}, {5, "B"}};
    for (const auto& [draw, expected] : draws) {
        Source().Script({draw});
        EXPECT_EQ(RandomHelper::RandomItemByWeights(items, {0, 5}), expected) << draw;
    }
    // [1, 1]: the extra ticket goes to the first entry here too.
    Source().Script({0, 1, 2});
    EXPECT_EQ(RandomHelper::RandomItemByWeights(items, {1, 1}), "A");
    EXPECT_EQ(RandomHelper::RandomItemByWeights(items, {1, 1}), "A");
    EXPECT_EQ(RandomHelper::RandomItemByWeights(items, {1, 1}), "B");
    // After the first entry a stays above 0, so a later zero weight is never picked.
    Source().Script({3});
    EXPECT_EQ(RandomHelper::RandomItemByWeights(std::vector<int>{7, 8, 9}, {2, 0, 1}), 9);
}

TEST_F(RandomHelperTest, ItemByWeightsGivesTheDefaultForMismatchedOrExhaustedLists) {
    EXPECT_EQ(RandomHelper::RandomItemByWeights(std::vector<int>{1, 2}, {1}), 0);
    EXPECT_EQ(RandomHelper::RandomItemByWeights(std::vector<std::string>{}, {}), "");
    // A draw past the sum (only a scripted source can give one) walks off the end.
    Source().Script({9});
    EXPECT_EQ(RandomHelper::RandomItemByWeights(std::vector<int>{4, 5}, {1, 1}), 0);
}

TEST_F(RandomHelperTest, RandomItemUsesTheWholeListOrTheGivenRange) {
    const std::vector<int> list{10, 20, 30, 40};
    EXPECT_EQ(RandomHelper::RandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(RandomHelper::RandomItem(std::vector<const char*>{}), nullptr);
    Source().Script({3, 1});
    EXPECT_EQ(RandomHelper::RandomItem(list), 40);
    EXPECT_EQ(RandomHelper::RandomItem(list, 1, 3), 20);
    // A draw outside the list gives the default instead of reading past it.
    Source().Script({4, -1});
    EXPECT_EQ(RandomHelper::RandomItem(list), 0);
    EXPECT_EQ(RandomHelper::RandomItem(list), 0);

    Source().Seed(5);
    for (int i = 0; i < 500; ++i) {
        const int v = RandomHelper::RandomItem(list, 1, 3);
        ASSERT_TRUE(v == 20 || v == 30) << v;
    }
}

TEST_F(RandomHelperTest, SortListInsertsEachElementAtADrawnIndex) {
    const std::vector<int> input{1, 2, 3, 4};
    // Insert indices drawn from [0, count]: 1 at 0 -> [1]; 2 at 0 -> [2,1]; 3 at 2 -> [2,1,3]; 4 at 1.
    Source().Script({0, 0, 2, 1});
    EXPECT_EQ(RandomHelper::RandomSortList(input), (std::vector<int>{2, 4, 1, 3}));
    EXPECT_FALSE(Source().HasScript());
    EXPECT_EQ(input, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(RandomHelper::RandomSortList(std::vector<int>{}).empty());
}

TEST_F(RandomHelperTest, SortListDrawsOnlyFromTheEngineSourceAndReachesEveryOrder) {
    const std::vector<int> input{1, 2, 3};
    Source().Seed(42);
    const auto first = Utils::RandomSortList(input);
    Source().Seed(42);
    EXPECT_EQ(Utils::RandomSortList(input), first);

    std::map<std::vector<int>, int> orders;
    const int n = 12000;
    for (int i = 0; i < n; ++i) ++orders[RandomHelper::RandomSortList(input)];
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count / double(n), 1.0 / 6.0, 0.02);
}
