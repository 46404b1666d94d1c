/*
 * Drives ApiHelper's egg calls against a model set up in memory and compares the answers, goods,
 * tips and routes they leave behind. The fixture puts an openable egg in slot 0 and sets the
 * prices, chances and breeding rule; a test then changes the part it is about. Results are read
 * right after each call, so the callbacks have to run before the call returns. Where twins are
 * rolled, the random numbers are scripted, which makes the order of the draws inside a hatch part
 * of what is checked.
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

struct Hatch {
    int code = -1;
    BreedEggResultInfo result;
};

// The callback keeps a reference, so the Hatch must outlive it. Each answer overwrites both code
// and result, which lets one Hatch serve several calls in turn.
ApiHelper::HatchCallback Into(Hatch& hatch) {
    return [&hatch](int code, const BreedEggResultInfo& result) { hatch = {code, result}; };
}

UserModel& Model() {
    return UserModel::Instance();
}

// Asks the game itself whether a slot is left instead of assuming a number of slots. Every
// addition has to take up a breeding slot, or the loop would not end.
void FillBreedingArea() {
    MantisBaseInfo mantis;
    mantis.ID = "M1";
    while (GameFunction::BreedAreaIsHasEmptySlot()) Model().AddMyMantis(mantis, MantisPlace::Breed);
}

class HatchingTest : public RulesTestBase {
  protected:
    void SetUp() override {
        RulesTestBase::SetUp();
        Listen(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX);
        Listen(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE);
        // The twin table further down is worked out from these values. A formula twin sets its
        // wait to 100, and a miss raises its chance from 0 to 0.1; for the aptitude twin the
        // figures are 200 and 0.2. The base chance of 0.5 lets a scripted 0.1 succeed and a 0.9
        // fail.
        Config("ADEvolveEggPR", "0.5");
        Config("ADEvolveEggCD", "100");
        Config("ADEvolveEggPRLayering", "0.1");
        Config("ADAptitudeEggPR", "0.5");
        Config("ADAptitudeEggCD", "200");
        Config("ADAptitudeEggPRLayering", "0.2");
        Static_MantisBreed_t rule;
        rule.Generation = 1;
        rule.FlairIntervalWeight = rule.ADAptitudeEggWeight = "1;1";
        rule.FlairUp = "0;1;2";
        rule.Quality = "100";
        rule.QualityWeigh = "1";
        rule.VarietyQuality = "1";
        StaticDataInterface::MantisBreed.mDatas.insert_or_assign(1, rule);
        Model().mIsFirstBuWenDingBreed = false;
        Model().mBreedEggIndex = 5;
        Model().mProps["Gold"] = 1000;
        Model().mMantisEggInfos[0] = Egg("M1", "M2", "M3");
    }
    // The child has extraZiZhi 30 and both parents 10, so a reward showing 30 must come from the
    // child's record. The countdown keeps its default here; tests that need a running one set
    // downTime afterwards.
    static MantisEggInfo Egg(const std::string& father, const std::string& mother, const std::string& child) {
        MantisEggInfo egg;
        egg.mantisInfo1.ID = father;
        egg.mantisInfo2.ID = mother;
        egg.mantisInfo1.extraZiZhi = egg.mantisInfo2.extraZiZhi = 10;
        egg.childMantisInfo.ID = child;
        egg.childMantisInfo.extraZiZhi = 30;
        egg.openPrice = 100;
        return egg;
    }
    static void OpenTwinGates() {
        Gate("DoubleEggEvolve", 0);
        Gate("DoubleEggAptitude", 0);
    }
    // Makes a species that can be bred from the given parents, written as two ids with a semicolon
    // between them, such as "M1;M2". The parents are filled in after SetSpecies so that setting up
    // the row cannot overwrite them.
    static void Formula(const std::string& id, const std::string& parents) {
        SetSpecies(id, id, 100, 10, 10);
        StaticDataInterface::MantisType.mDatas[id].EvolveSourceMantis = parents;
    }
    // Creates the component only if there is no instance yet, and steps the engine before the
    // instance is dereferenced.
    RunningManager& Running() {
        if (!RunningManager::Instance())
            engine::World::Instance()
                .GetActiveScene()
                .CreateObject("Running")
                ->AddComponent<RunningManager>();
        Step();
        return *RunningManager::Instance();
    }
};

TEST_F(HatchingTest, OpeningPaysAddsTheChildAndEmptiesTheSlot) {
    // Exactly the egg's price, so holding just enough must do and the balance ends at 0. The
    // GoldShort case below covers the other side of the limit with 99.
    Model().mProps["Gold"] = 100;
    const size_t owned = Model().mMyMantisInfos.size();
    Hatch hatch;
    ApiHelper::OpenMantisEgg(0, Into(hatch));
    ASSERT_EQ(hatch.code, ApiHelper::kDone);
    EXPECT_EQ(Held("Gold"), 0);
    EXPECT_EQ(Model().mMyMantisInfos.size(), owned + 1);
    ASSERT_EQ(hatch.result.rewards.size(), 1u);
    EXPECT_EQ(hatch.result.rewards[0].type, GoodsType::Mantis);
    EXPECT_EQ(hatch.result.rewards[0].ID, "M3");
    EXPECT_FLOAT_EQ(hatch.result.rewards[0].mantisInfo->extraZiZhi, 30);
    EXPECT_EQ(hatch.result.adType, AdTipType::None);
    EXPECT_FALSE(Model().mMantisEggInfos.contains(0));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_EXEC_TASK), 3);  // a quality mantis, a new species, a breed
}

struct RefusalCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and reach the
    // state through Model().
    void (*arrange)();
    const char* tip;  // empty: no tip
    // Expected number of "mantis count is max" routes. A full breeding area is reported this way
    // and without a tip.
    int fullRoutes;
};

// The fixture's SetUp has run before a case calls arrange, so each case spoils a single condition
// of an egg that could otherwise be opened.
class HatchRefusalTest : public HatchingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HatchRefusalTest, EveryRefusalComesBeforeThePaymentAndKeepsTheEgg) {
    const RefusalCase& c = GetParam();
    c.arrange();
    // Read after arrange, because the arranging itself may change the gold or add mantises; only
    // what the refused call does should count.
    const int64_t gold = Held("Gold");
    const size_t owned = Model().mMyMantisInfos.size();
    Hatch hatch;
    ApiHelper::OpenMantisEgg(0, Into(hatch));
    EXPECT_EQ(hatch.code, ApiHelper::kRefused);
    EXPECT_TRUE(hatch.result.rewards.empty());
    EXPECT_EQ(Held("Gold"), gold);
    EXPECT_EQ(Model().mMyMantisInfos.size(), owned);
    EXPECT_TRUE(Model().mMantisEggInfos.contains(0));
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_TIP_MANTIS_COUNT_IS_MAX), c.fullRoutes);
    // Comparing the whole list also catches an unexpected tip in a case that has none, or a second
    // tip in a case that has one.
    EXPECT_EQ(mTips, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
}

// The last argument turns each case's name into part of the test name, so the names must be unique
// and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Hatching, HatchRefusalTest,
    ::testing::Values(
        RefusalCase{"CountdownRunning", [] { Model().mMantisEggInfos[0].downTime = 5; }, "蛋还没有孵化好", 0},
        RefusalCase{"BreedingAreaFull", FillBreedingArea, "", 1},
        RefusalCase{"UnknownChild", [] { Model().mMantisEggInfos[0].childMantisInfo.ID = "Gone"; },
                    "不存在的螳螂", 0},
        RefusalCase{"GoldShort", [] { Model().mProps["Gold"] = 99; }, "金币不足", 0}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(HatchingTest, EachTwinResetsItsOwnChanceAndRaisesTheOther) {
    OpenTwinGates();
    Formula("MF", "M1;M2");
    // One hatch with its draws in the order they are used, and the state expected afterwards. In
    // "aptitude twin" the 0.9 misses the formula, whose chance rises to 0.1; the following 0.1
    // hits the aptitude roll, which sets that wait to 200 and its chance back to 0. An empty
    // offered means no twin.
    struct Case {
        const char* name;
        std::vector<double> draws;
        AdTipType adType;
        const char* offered;
        int64_t formulaCD, ziZhiCD;
        float formulaChance, ziZhiChance;
    };
    const std::vector<Case> cases = {
        // pick among formulas, formula roll, offer aptitude (weight pick, step)
        {"formula twin", {0, 0.1, 0, 0.5}, AdTipType::Variation, "MF", 100, 0, 0, 0.2f},
        // no formula twin: formula pick, failed roll; aptitude roll, no variation, offer aptitude
        {"aptitude twin", {0, 0.9, 0.1, 0.5, 0, 0.5}, AdTipType::Twin, "M1", 0, 200, 0.1f, 0},
        {"neither", {0, 0.9, 0.9}, AdTipType::None, "", 0, 0, 0.1f, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Waits and chances stay in the model from one hatch to the next. Without this reset the
        // 0.1 or 0.2 gained in one case would carry into the next.
        Model().mDoubleEggFormula = Model().mDoubleEggZiZhiCD = 0;
        Model().mDoubleEggFormulProbability = Model().mDoubleEggZiZhiProbability = 0;
        Model().mMantisEggInfos[0] = Egg("M1", "M2", "M3");
        // Draws left over from a failed case would shift all the draws of this one.
        engine::Random::Instance().ClearScript();
        for (double d : c.draws) engine::Random::Instance().Script({d});
        Hatch hatch;
        ApiHelper::OpenMantisEgg(0, Into(hatch));
        ASSERT_EQ(hatch.code, ApiHelper::kDone);
        // A number left in the script would mean that the hatch skipped a roll the case counts on.
        EXPECT_FALSE(engine::Random::Instance().HasScript());
        EXPECT_EQ(hatch.result.adType, c.adType);
        EXPECT_EQ(hatch.result.doubleEggMantisInfo ? hatch.result.doubleEggMantisInfo->ID : "", c.offered);
        EXPECT_EQ(Model().mDoubleEggFormula, c.formulaCD);
        EXPECT_EQ(Model().mDoubleEggZiZhiCD, c.ziZhiCD);
        EXPECT_FLOAT_EQ(Model().mDoubleEggFormulProbability, c.formulaChance);
        EXPECT_FLOAT_EQ(Model().mDoubleEggZiZhiProbability, c.ziZhiChance);
    }
}

TEST_F(HatchingTest, AFormulaTwinOfOneSpeciesIsAFormulaOffer) {
    OpenTwinGates();
    Formula("MF", "M1;M1");
    Model().mMantisEggInfos[0] = Egg("M1", "M1", "M3");
    // The same draws as "formula twin" above. Only the parents differ, M1 with M1 instead of M1
    // with M2, and that alone turns the offer from Variation into Formula.
    engine::Random::Instance().Script({0, 0.1, 0, 0.5});
    Hatch hatch;
    ApiHelper::OpenMantisEgg(0, Into(hatch));
    EXPECT_EQ(hatch.result.adType, AdTipType::Formula);
}

TEST_F(HatchingTest, AFormulaChildOfItsOwnParentsComesWithoutAnOfferAndKeepsTheChances) {
    OpenTwinGates();
    Formula("MF", "M1;M2");
    // Starting at 0.3 makes both kinds of change visible: a reset would give 0 and a raise 0.4.
    // The aptitude chance must likewise stay at 0 and not rise to 0.2.
    Model().mDoubleEggFormulProbability = 0.3f;
    Model().mMantisEggInfos[0] = Egg("M1", "M2", "MF");
    Hatch hatch;
    ApiHelper::OpenMantisEgg(0, Into(hatch));
    ASSERT_EQ(hatch.code, ApiHelper::kDone);
    EXPECT_EQ(hatch.result.adType, AdTipType::None);
    EXPECT_FLOAT_EQ(Model().mDoubleEggFormulProbability, 0.3f);
    EXPECT_FLOAT_EQ(Model().mDoubleEggZiZhiProbability, 0);
}

TEST_F(HatchingTest, TheTestToolsOverrideGrantsItsSpeciesOnceWithoutPaying) {
    Running().GMNextBreedMantisID = "M2";
    Hatch hatch;
    ApiHelper::OpenMantisEgg(0, Into(hatch));
    ASSERT_EQ(hatch.code, ApiHelper::kDone);
    EXPECT_EQ(hatch.result.rewards.at(0).ID, "M2");
    EXPECT_EQ(Held("Gold"), 1000);
    EXPECT_TRUE(RunningManager::Instance()->GMNextBreedMantisID.empty());
    // A second egg shows that the override is used up: this hatch costs the usual 100, taking the
    // gold from 1000 to 900.
    Model().mMantisEggInfos[0] = Egg("M1", "M2", "M3");
    ApiHelper::OpenMantisEgg(0, Into(hatch));
    EXPECT_EQ(Held("Gold"), 900);
}

TEST_F(HatchingTest, SkippingACountdownWithAutomaticStoringMovesTheEggToTheWarehouse) {
    for (int n = 1; n <= 2; ++n) Gate("AutoBreedSlot_" + std::to_string(n), 0);
    Config("FreeSkipTime", "5");
    Model().mIsOpenAutoBreed = true;
    // With one egg stored beforehand, the moved egg has to be appended at index 1 and must not
    // replace the first.
    Model().mWareHouseEggInfos = {Egg("M1", "M1", "M1")};
    Model().mMantisEggInfos[0].downTime = 130;
    // Just enough for a countdown of 130: two for the 120 seconds of whole minutes and one for the
    // remaining 10.
    Model().mProps["SkipTime"] = 3;
    int code = -1;
    ApiHelper::ClearMantisEggDownTime(0, [&](int c) { code = c; });
    EXPECT_EQ(code, ApiHelper::kDone);
    EXPECT_EQ(Held("SkipTime"), 0);  // two whole minutes and ten seconds
    EXPECT_FALSE(Model().mMantisEggInfos.contains(0));
    ASSERT_EQ(Model().mWareHouseEggInfos.size(), 2u);
    EXPECT_EQ(Model().mWareHouseEggInfos[1].downTime, 0);
    ASSERT_EQ(RouteCount(Constant::MSG_NOTIFY_EGG_ENTRY_WAREHORSE), 1);
    // The cast throws unless the payload is exactly an int. Reading the last entry also requires
    // that no other recorded route follows this one.
    EXPECT_EQ(std::any_cast<int>(mRoutes.back().second), 1);
}

TEST_F(HatchingTest, WarehouseEggsAreAddressedByIndex) {
    // Collects the answers of the break and clear calls in order. The two openings answer into
    // hatch instead, so they are absent from the list compared at the end.
    std::vector<int> codes;
    const auto into = [&](int c) { codes.push_back(c); };
    ApiHelper::BreakWareHorsemantisEgg(0, into);
    ApiHelper::ClearWareHorseMantisEggDownTime(0, into);
    Hatch hatch;
    ApiHelper::OpenWareHorseMantisEgg(0, Into(hatch));
    EXPECT_EQ(hatch.code, ApiHelper::kRefused);
    EXPECT_EQ(mTips, std::vector<std::string>(3, "不存在的仓库索引0"));

    MantisEggInfo waiting = Egg("M1", "M2", "M3");
    waiting.downTime = 50;
    // The children differ, M1 at index 0 and M3 at index 1, so the reward shows which egg was
    // opened. Taking index 1 first leaves the other egg at index 0 for the break that follows.
    Model().mWareHouseEggInfos = {Egg("M1", "M2", "M1"), waiting};
    ApiHelper::ClearWareHorseMantisEggDownTime(1, into);
    ApiHelper::OpenWareHorseMantisEgg(1, Into(hatch));
    EXPECT_EQ(hatch.code, ApiHelper::kDone);
    EXPECT_EQ(hatch.result.rewards.at(0).ID, "M3");
    ApiHelper::BreakWareHorsemantisEgg(0, into);
    EXPECT_TRUE(Model().mWareHouseEggInfos.empty());
    // Slot 0 still holds the egg from SetUp, so the first break succeeds and the second finds the
    // slot empty.
    ApiHelper::BreakGenerateEgg(0, into);
    ApiHelper::BreakGenerateEgg(0, into);
    EXPECT_EQ(mTips.back(), "0槽位不存在蛋");
    EXPECT_EQ(codes, (std::vector<int>{ApiHelper::kRefused, ApiHelper::kRefused, ApiHelper::kDone,
                                       ApiHelper::kDone, ApiHelper::kDone, ApiHelper::kRefused}));
}

}  // namespace

namespace {

TEST_F(HatchingTest, ABrokenTwinSettingStopsTheHatchBeforeAnythingIsPaid) {
    // Not a number, so reading the setting throws and the exception reaches the caller. It has to
    // be read before the gold is taken and the slot emptied, or a bad table entry would cost the
    // player both.
    Config("ADAptitudeEggCD", "soon");
    EXPECT_THROW(ApiHelper::OpenMantisEgg(0), std::invalid_argument);
    EXPECT_EQ(Held("Gold"), 1000);
    EXPECT_TRUE(Model().mMantisEggInfos.contains(0));
}

}  // namespace
