/*
 * Checks what two parent mantises produce: the egg's species, quality offset, aptitude, hatch time
 * and price. Most tests lay an egg through ApiHelper::GenerateEgg and examine a copy of it, while
 * a few call the GameFunction rules directly. Random draws are scripted in the order in which the
 * rules take them, so a rule that rolls earlier, later or not at all shifts the meaning of the
 * following numbers. The first egg and the first unstable breed have their own rules, which tests
 * of ordinary breeding must switch off before laying.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RulesTestBase.h"
#include "engine/core/Random.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/RunningManager.h"

namespace {

class BreedingTest : public RulesTestBase {
  protected:
    // M1b is a second species of quality 100, paired with M1 where a test needs parents of the
    // same name. The two first-egg settings differ from the ordinary time of 601 and from the bred
    // aptitudes, so a test can tell which rule applied.
    void SetUp() override {
        RulesTestBase::SetUp();
        SetSpecies("M1b", "甲", 100, 10, 20);
        Config("FirstEggTime", "30");
        Config("FirstMantisAddedAptitude", "5");
        BreedRow(1, 100, 5, "100;101", "1;1");
        EggRow(100, 601);
        mFather = Model().mMyMantisInfos.front().first;  // M1
        mMother = Model().mMyMantisInfos.back().first;   // M2
    }
    // Qualities and weights are parallel lists. FlairUp holds the bounds of the aptitude steps:
    // "0;2;4" gives the intervals 0 to 2 and 2 to 4, one for each weight in FlairIntervalWeight.
    // The promotion columns add 1 to 3 to a child's aptitude.
    static void BreedRow(int generation, int quality, int64_t price, const std::string& qualities,
                         const std::string& weights, const std::string& flairUp = "0;2;4") {
        Static_MantisBreed_t row;
        row.Generation = generation;
        row.QualityLevel = quality;
        row.FlairInterval = 0;
        row.FlairIntervalWeight = "1;1";
        row.ADAptitudeEggWeight = "1;1";
        row.FlairUp = flairUp;
        row.PromoteQualificationsMin = 1;
        row.PromoteQualificationsMax = 3;
        row.FlairPrice = price;
        row.Quality = qualities;
        row.QualityWeigh = weights;
        row.VarietyQuality = "1;0";
        StaticDataInterface::MantisBreed.mDatas.insert_or_assign(generation, row);
    }
    static void EggRow(int quality, int seconds) {
        StaticDataInterface::ManTisEgg.mDatas.insert_or_assign(quality,
                                                               Static_MantisEgg_t{quality, seconds, 0});
    }
    // SetSpecies comes first so that the formula columns are added to a complete species row. A
    // probability of 1 lets the formula's own roll succeed, and the parents are a list of ids such
    // as "M1;M2".
    static void Formula(const std::string& id, int quality, const std::string& parents) {
        SetSpecies(id, id, quality, 10, 10);
        StaticDataInterface::MantisType.mDatas[id].EvolveSourceMantis = parents;
        StaticDataInterface::MantisType.mDatas[id].EvolveProbability = 1;
    }
    // Lays an egg into the slot and answers it (a copy).
    MantisEggInfo Lay(int slot, int64_t father, int64_t mother) {
        int code = -1;
        // The result is read right after the call, so GenerateEgg has to answer before it returns.
        // If no egg was laid, at() below throws instead of answering an empty egg.
        ApiHelper::GenerateEgg(father, mother, slot, [&](int c, const MantisEggInfo*) { code = c; });
        EXPECT_EQ(code, ApiHelper::kDone);
        return Model().mMantisEggInfos.at(slot);
    }
    // A second or later egg, so the child's aptitude is bred.
    static void PastTheFirstEgg() {
        // Both fields are needed: the index ends the first egg's time and aptitude, and the flag
        // ends the configured species given to the first unstable breed.
        Model().mBreedEggIndex = 1;
        Model().mIsFirstBuWenDingBreed = false;
    }

    int64_t mFather = 0;
    int64_t mMother = 0;
};

TEST_F(BreedingTest, TheFirstEggHatchesAfterItsOwnTimeWithTheFirstAptitude) {
    const MantisEggInfo egg = Lay(0, mFather, mMother);
    EXPECT_EQ(Model().mBreedEggIndex, 1);
    // The 30 comes from FirstEggTime; the egg row for quality 100 would give 601.
    EXPECT_EQ(egg.downTime, 30);
    EXPECT_FLOAT_EQ(egg.childMantisInfo.extraZiZhi, 5);
    EXPECT_EQ(egg.childMantisInfo.starQuality, 0);
    EXPECT_EQ(egg.slotIndex, 0);
    EXPECT_EQ(egg.mantisInfo1.ID, "M1");
    // The egg's record of a parent has uid 0, so the parent is known there by its species ID
    // alone.
    EXPECT_EQ(egg.mantisInfo1.uid, 0);
    EXPECT_EQ(egg.mantisInfo2.ID, "M2");
    EXPECT_EQ(egg.quality, 100);
}

TEST_F(BreedingTest, AnEggNumberCanForceTheSpecies) {
    Config("BreedMantis1", "M3");
    Config("BreedMantis2", "M1b");
    // The number in the setting's name follows the count of eggs laid, so the first lay reads
    // BreedMantis1 and the second BreedMantis2. M3 is neither parent's species, which shows that
    // the setting overrides breeding.
    EXPECT_EQ(Lay(0, mFather, mMother).childMantisInfo.ID, "M3");
    EXPECT_EQ(Lay(1, mFather, mMother).childMantisInfo.ID, "M1b");
}

TEST_F(BreedingTest, LayingRefusesUnknownParentsAndAnOccupiedSlot) {
    std::vector<int> codes;
    const auto into = [&](int code, const MantisEggInfo* egg) {
        codes.push_back(code);
        // A refusal passes no egg, and a success must pass one.
        EXPECT_EQ(egg == nullptr, code == ApiHelper::kRefused);
    };
    // The unknown parent is refused without taking slot 0, so the next call can still lay there;
    // the third finds the slot full.
    ApiHelper::GenerateEgg(mFather, 12345, 0, into);
    ApiHelper::GenerateEgg(mFather, mMother, 0, into);
    ApiHelper::GenerateEgg(mFather, mMother, 0, into);
    EXPECT_EQ(codes, (std::vector<int>{ApiHelper::kRefused, ApiHelper::kDone, ApiHelper::kRefused}));
    EXPECT_EQ(mTips, (std::vector<std::string>{"繁育父母都不存在", "0 槽位已经有蛋了"}));
    // Only the successful lay counts towards the egg number.
    EXPECT_EQ(Model().mBreedEggIndex, 1);
}

TEST_F(BreedingTest, TheBreedingHelperHalvesTheHatchTime) {
    PastTheFirstEgg();
    const int64_t sibling = Own("M1b");
    // The odd 601 shows the rounding once the helper is active: half is 300.5, and the egg gets
    // 300.
    EXPECT_EQ(Lay(0, mFather, sibling).downTime, 601);
    Model().mBreedHelperTime = 10;
    EXPECT_EQ(Lay(1, mFather, sibling).downTime, 300);
}

TEST_F(BreedingTest, SameNamedParentsBreedThatNameWithANegativeOffsetBelowTheLowestQuality) {
    PastTheFirstEgg();
    // The unlocked qualities are widened along with the breed row, so that 99 can be drawn.
    StaticDataInterface::Chapter.mDatas.at(1).UnlockQuality = "99;100";
    BreedRow(1, 100, 5, "99;100", "1;1");
    const int64_t sibling = Own("M1b");
    struct Case {
        double qualityDraw;
        int offset;
    };
    int slot = 0;
    // Draws of 0 and 2 fall on quality 99, the bound 2 included, and 3 and 4 on quality 100. The
    // species itself stays at 100, so the shortfall goes into starQuality: 99 - 100 = -1.
    for (const Case& c : {Case{0, -1}, Case{2, -1}, Case{3, 0}, Case{4, 0}}) {
        // The species of that name, then the quality: weights 2 and 2 over a draw from 0 to 4.
        engine::Random::Instance().Script({1, c.qualityDraw});
        const MantisEggInfo egg = Lay(slot++, mFather, sibling);
        EXPECT_EQ(egg.childMantisInfo.ID, "M1b");
        EXPECT_EQ(egg.childMantisInfo.starQuality, c.offset) << c.qualityDraw;
    }
}

TEST_F(BreedingTest, AFormulaSpeciesNeedsParentsWithoutNegativeOffsets) {
    PastTheFirstEgg();
    Formula("MF", 101, "M1;M2");
    engine::Random::Instance().Script({0.3, 0});  // the formula's own roll, the pick among formulas
    EXPECT_EQ(Lay(0, mFather, mMother).childMantisInfo.ID, "MF");

    // A negative offset on one parent skips the formula altogether. The next script therefore has
    // no draw for it and starts with the variation roll.
    Mantis(mFather).starQuality = -1;
    engine::Random::Instance().Script({0.5, 0.7});  // no variation (no quality row 99), parent 1
    const MantisEggInfo egg = Lay(1, mFather, mMother);
    EXPECT_EQ(egg.childMantisInfo.ID, "M1");
    // The child takes over the offset of the parent it copies.
    EXPECT_EQ(egg.childMantisInfo.starQuality, -1);
}

TEST_F(BreedingTest, TheFirstUnstableBreedGivesItsSpeciesOnceThenBreedsNormally) {
    // Only the egg index is moved on here; the unstable-breed flag has to stay set for the
    // configured species to be used.
    Model().mBreedEggIndex = 1;
    Config("BuWenDingBreedMantis1", "M3");
    Config("BuWenDingBreedMantis1AddedAptitude", "7");
    const MantisEggInfo first = Lay(0, mFather, mMother);
    EXPECT_EQ(first.childMantisInfo.ID, "M3");
    EXPECT_FLOAT_EQ(first.childMantisInfo.extraZiZhi, 7);
    EXPECT_FALSE(Model().mIsFirstBuWenDingBreed);

    engine::Random::Instance().Script({0.5, 0.2, 0, 1.0f});  // no variation, parent 2, aptitude +0..2
    const MantisEggInfo second = Lay(1, mFather, mMother);
    EXPECT_EQ(second.childMantisInfo.ID, "M2");
    // The parents' aptitudes 10 and 12 average 11, and the drawn step of 1 makes 12.
    EXPECT_FLOAT_EQ(second.childMantisInfo.extraZiZhi, (10 + 12) * 0.5f + 1);
}

TEST_F(BreedingTest, ACertainVariationAlwaysRollsASpeciesOfTheBredQualityAndKind) {
    PastTheFirstEgg();
    // With a probability of 1 the variation needs no scripted draw. The breed row then leaves only
    // quality 101, and VarietyQuality "0;1" only species with SpecialUnits 1, which R1 meets.
    // Eight unscripted eggs, each in its own slot, must all agree.
    StaticDataInterface::Quality.mDatas.at(100).BreedVariationProbability = 1;
    BreedRow(1, 100, 5, "101", "1");
    StaticDataInterface::MantisBreed.mDatas.at(1).VarietyQuality = "0;1";
    SetSpecies("R1", "丁", 101, 10, 10);
    StaticDataInterface::MantisType.mDatas["R1"].SpecialUnits = 1;
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(Lay(slot, mFather, mMother).childMantisInfo.ID, "R1");
}

TEST_F(BreedingTest, ATwinsQualityNeverExceedsTheLowerParentSpecies) {
    StaticDataInterface::Chapter.mDatas.at(1).UnlockQuality = "100;101;103";
    // The weight of 50 makes 103 by far the likeliest result, so twenty draws of 100 in a row show
    // the cap for twins at work. Without the twin flag the same parents do reach 103.
    BreedRow(1, 100, 5, "100;101;103", "1;1;50");
    const MyMantisInfo& low = Mantis(mFather);
    // A copy, so that changing its species leaves the player's own mantis alone.
    MyMantisInfo high = Mantis(mMother);
    high.ID = "M3";
    for (int i = 0; i < 20; ++i) EXPECT_EQ(GameFunction::GetBreedQuality(low, high, true), 100);
    engine::Random::Instance().Script({100});
    EXPECT_EQ(GameFunction::GetBreedQuality(low, high, false), 103);
}

TEST_F(BreedingTest, ABredAptitudeStaysWithinItsQualitysRange) {
    MyMantisInfo p1 = Mantis(mFather);
    MyMantisInfo p2 = Mantis(mMother);
    struct Case {
        float parents;
        const char* flairUp;
        double step;  // drawn between the first two steps
        float expected;
    };
    // The equal parents make the mean simple: 200 + 1 is cut to 100, 10 - 45 is raised to 0, and
    // 10 + 1 stays 11. The first scripted draw, 0, picks the first interval, and the second is the
    // step within it.
    for (const Case& c :
         {Case{200, "0;2;4", 1, 100}, Case{10, "-50;-40;-30", -45, 0}, Case{10, "0;2;4", 1, 11}}) {
        BreedRow(1, 100, 5, "100", "1", c.flairUp);
        p1.extraZiZhi = p2.extraZiZhi = c.parents;
        engine::Random::Instance().Script({0, c.step});
        EXPECT_FLOAT_EQ(GameFunction::GetBreedMantisInfo(p1, p2, 2, "M1", 0, false).extraZiZhi, c.expected);
    }
}

TEST_F(BreedingTest, TheEggsPriceIsTheParentsMeanFlairPrice) {
    BreedRow(1, 100, 5, "100", "1");
    BreedRow(2, 101, 6, "100", "1");
    // Prices of 5 and 6 have a mean of 5.5, which the whole-number price drops to 5.
    EXPECT_EQ(Lay(0, mFather, mMother).openPrice, 5);
}

TEST_F(BreedingTest, TheAptitudeRangeIsTheChildsAptitudePlusItsPromotion) {
    MantisBaseInfo child;
    child.ID = "M1";
    child.extraZiZhi = 20;
    // 20 plus the promotion of 1 to 3 gives 21 and 23. An unknown species gives an empty list, so
    // a caller must check before it reads the two ends.
    EXPECT_EQ(GameFunction::GetBreedZiZhiRange(child), (std::vector<float>{21, 23}));
    child.ID = "Unknown";
    EXPECT_TRUE(GameFunction::GetBreedZiZhiRange(child).empty());
}

}  // namespace
