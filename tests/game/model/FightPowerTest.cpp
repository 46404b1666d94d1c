/*
 * Checks the derived statistics of mantises and heroes against exact numbers worked out on the
 * shipped tables. The fixture first records upgrades, handbook entries and specimens in the
 * player's model; each case then becomes a record whose view comes from GetRealData and is
 * compared field by field. Other tests follow the life of a view: kept by the record, dropped by
 * ClearCacheData, rebuilt in the same storage, and not shared through a copy. The last test reads
 * the main line's enemy strength straight from the chapter table.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ShippedTablesTestBase.h"
#include "model/MantisAttributes.h"

namespace {

// One mantis on the shipped tables and the view its statistics give. The expected values are exact
// (hexadecimal floats): a faster build of the views must give the same numbers.
struct MantisCase {
    // The fields down to talents are inputs copied into the record; the rest is what its view must
    // hold.
    const char* species;
    int starQuality;
    float extraZiZhi;
    int moltTimes;
    std::vector<std::pair<const char*, int>> talents;
    // A hexadecimal float spells out the stored bits: 0x1.9p+5 is 1.5625 × 32 = 50, with no
    // decimal rounding in between.
    float maxHp, attack, attackSpeed, moveSpeed, finialZiZhi;
    int ziZhiScore;
    float fightPower;
};

// Only level and star vary between hero cases; the test gives every hero the same talent.
struct HeroCase {
    int level, star;
    float maxHp, attack, fightPower;
};

// Today's values of the views, by case (attack speed on the scale where 50 is neutral).
const std::vector<MantisCase>& MantisCases() {
    // clang-format off
    static const std::vector<MantisCase> cases = {
        {"Mantis1", 0, 0, 0, {},
         0x1.cde5e8p+7, 0x1.14494p+5, 0x1.9p+5, 0x1.9p+6, 0x1.36e496p+8, 0, 0x1.93a0bcp+8},
        {"Mantis1", 0, 75, 1, {{"T1001", 2}},
         0x1.351dcep+8, 0x1.71cc64p+5, 0x1.9p+5, 0x1.9p+6, 0x1.5ac3e4p+8, 1, 0x1.2921dap+9},
        {"Mantis2", -1, 120, 0, {{"T1002", 1}, {"T1003", 5}},
         0x1.d69398p+6, 0x1.928d7ap+4, 0x1.68p+5, 0x1.68p+6, 0x1.8c079ep+7, 0, 0x1.48a58p+8},
        {"Mantis4", 0, 300, 1, {},
         0x1.169cecp+9, 0x1.49312ap+6, 0x1.9p+5, 0x1.9p+6, 0x1.36e498p+9, 3, 0x1.e45ba6p+9},
        {"Mantis7", 1, 10, 0, {{"T1004", 3}},
         0x1.9994aap+9, 0x1.e499a8p+6, 0x1.9p+5, 0x1.9p+6, 0x1.c94d3ap+9, 0, 0x1.9d397p+10},
        {"Mantis9", 0, 500, 1, {{"T1005", 4}, {"T1006", 1}},
         0x1.04649ep+11, 0x1.bf3a3ep+6, 0x1.04p+6, 0x1.4p+6, 0x1.723452p+10, 3, 0x1.a6bfa4p+11},
        {"Mantis12", -2, 33.5f, 0, {},
         0x1.57f97ap+10, 0x1.9a4656p+7, 0x1.9p+5, 0x1.9p+6, 0x1.81607p+10, 0, 0x1.2c32b8p+11},
        {"Mantis15", 0, 999, 1, {{"T1001", 5}},
         0x1.ca41d8p+11, 0x1.8692fcp+9, 0x1.68p+5, 0x1.68p+6, 0x1.0b4cccp+12, 3, 0x1.339ab6p+13},
        {"Mantis17", 0, 0, 1, {},
         0x1.4cb2e6p+12, 0x1.1c887ep+10, 0x1.68p+5, 0x1.68p+6, 0x1.371p+12, 0, 0x1.582ec2p+13},
        {"Mantis20", 0, 1100, 0, {{"T1002", 2}},
         0x1.71ce16p+11, 0x1.3b9126p+7, 0x1.04p+6, 0x1.4p+6, 0x1.3b04e4p+11, 3, 0x1.01a18p+12},
    };
    // clang-format on
    return cases;
}

// A collection with upgrades, a partial handbook and specimens of several careers, so every bonus
// term of the views takes part.
class FightPowerTest : public ShippedTablesTestBase {
  protected:
    // The expected numbers depend on exactly these bonuses, so a change to a count, a species or a
    // part here changes the tables of cases too.
    void SetUp() override {
        ShippedTablesTestBase::SetUp();
        UserModel& model = Model();
        model.mStrengthInfos[StrengthType::Hp] = 3;
        model.mStrengthInfos[StrengthType::Attack] = 2;
        for (const char* id : {"Mantis1", "Mantis4", "Mantis9", "Mantis15", "Mantis20"})
            model.UpdateSampleByMantisTypeID(id);
        // Mantis1 has all three parts and so the full set, while Mantis2 and Mantis7 have only
        // some of them.
        model.mSpecimenInfos["Mantis1"] = {MantisPartType::Head, MantisPartType::Claw, MantisPartType::Body};
        model.mSpecimenInfos["Mantis2"] = {MantisPartType::Claw};
        model.mSpecimenInfos["Mantis7"] = {MantisPartType::Body, MantisPartType::Head};
        // The fields above are written directly, and a view built earlier would go on showing the
        // bonuses it was built with, so both caches are dropped last.
        model.ClearMyMantisCacheData();
        model.ClearMyHeroMantisCacheData();
    }

    // An ASSERT in a helper leaves only the helper: after a wrong attribute count the calling test
    // still goes on to its next case.
    static void ExpectView(const MantisProperty& view, const MantisCase& c) {
        // The same lines fail for any case, so the trace names the species and star that were
        // being checked.
        SCOPED_TRACE(std::string(c.species) + " star " + std::to_string(c.starQuality));
        ASSERT_EQ(view.attributes.size(), 4u);
        // EXPECT_EQ compares floats exactly; EXPECT_FLOAT_EQ would let a difference of a few last
        // bits through.
        EXPECT_EQ(view.attributes.at(MantisAttributes::MaxHp), c.maxHp);
        EXPECT_EQ(view.attributes.at(MantisAttributes::Attack), c.attack);
        EXPECT_EQ(view.attributes.at(MantisAttributes::AttackSpeed), c.attackSpeed);
        EXPECT_EQ(view.attributes.at(MantisAttributes::MoveSpeed), c.moveSpeed);
        EXPECT_EQ(view.finialZiZhi, c.finialZiZhi);
        EXPECT_EQ(view.ziZhiScore, c.ziZhiScore);
        EXPECT_EQ(view.fightPower, c.fightPower);
        // Names, quality and parts are compared with the species' own row instead of literals. The
        // row is dereferenced unchecked, so a case must name a species of the shipped tables.
        const Static_MantisType_t& type = *StaticDataInterface::MantisType.GetMantisType(c.species);
        EXPECT_EQ(view.name, type.Name);
        EXPECT_EQ(view.quality, type.Quality);
        EXPECT_EQ(view.career, type.CareerTendency);
        EXPECT_EQ(view.specialUnits, type.SpecialUnits);
        EXPECT_EQ(view.parts, (engine::OrderedMap<MantisPartType, std::string>{
                                  {MantisPartType::Head, type.AccessoryHead},
                                  {MantisPartType::Body, type.AccessoryBody},
                                  {MantisPartType::Claw, type.AccessoryClaw}}));
    }

    static MantisBaseInfo Build(const MantisCase& c) {
        MantisBaseInfo mantis;
        mantis.ID = c.species;
        mantis.starQuality = c.starQuality;
        mantis.extraZiZhi = c.extraZiZhi;
        mantis.moltTimes = c.moltTimes;
        // The id is both the key and part of the value: {"T1003", 5} is stored under "T1003" as
        // {"T1003", 5}.
        for (const auto& [id, level] : c.talents) mantis.talentInfos[id] = {id, level};
        return mantis;
    }
};

TEST_F(FightPowerTest, MantisViewsKeepTheirValues) {
    for (const MantisCase& c : MantisCases()) {
        MantisBaseInfo mantis = Build(c);
        ExpectView(mantis.GetRealData(), c);
    }
}

// After ClearCacheData the next view is built in the storage of the dropped one; it must equal a
// new view, whatever the record held before.
TEST_F(FightPowerTest, AViewRebuiltInTheStorageOfADroppedOneEqualsANewOne) {
    MantisBaseInfo mantis;
    // An unknown species still gets a view, an empty one, which supplies the storage that all the
    // cases below must reuse.
    mantis.ID = "Unknown";
    const MantisProperty* storage = &mantis.GetRealData();
    for (const MantisCase& c : MantisCases()) {
        // Without this the record would go on returning the view of the previous case, since
        // writing to its fields does not drop it.
        mantis.ClearCacheData();
        EXPECT_EQ(mantis.mantisProperty, nullptr);
        const MantisBaseInfo fresh = Build(c);
        // Only the inputs are copied, one by one, so the record keeps its own storage, which is
        // what this test watches.
        mantis.ID = fresh.ID;
        mantis.starQuality = fresh.starQuality;
        mantis.extraZiZhi = fresh.extraZiZhi;
        mantis.moltTimes = fresh.moltTimes;
        mantis.talentInfos = fresh.talentInfos;
        const MantisProperty& view = mantis.GetRealData();
        EXPECT_EQ(&view, storage) << "the storage was not reused";
        ExpectView(view, c);
    }
    mantis.ClearCacheData();
    // The storage last held Mantis20 with a fight power of about 4122; an unknown species must
    // leave nothing of that behind.
    mantis.ID = "Unknown";
    EXPECT_TRUE(mantis.GetRealData().attributes.empty());
    EXPECT_EQ(mantis.GetRealData().fightPower, 0);
}

// A dropped view may be kept as a spare only while no other record holds it; otherwise the next
// build would overwrite numbers the other record still shows.
TEST_F(FightPowerTest, ACopiedRecordNeverSharesTheStorageOfADroppedView) {
    MantisBaseInfo mantis = Build(MantisCases().front());
    mantis.GetRealData();
    // The copy is made after the view is built, so that both records hold the same one when the
    // first drops it.
    const MantisBaseInfo sharing = mantis;
    mantis.ClearCacheData();
    EXPECT_EQ(mantis.spareView.view, nullptr) << "a view another record holds is not reused";
    MantisBaseInfo alone = Build(MantisCases().back());
    alone.GetRealData();
    alone.ClearCacheData();
    ASSERT_NE(alone.spareView.view, nullptr);
    // This copy is made while a spare exists. It must come out without it, or two records would
    // build their views in one storage.
    const MantisBaseInfo copy = alone;
    EXPECT_EQ(copy.spareView.view, nullptr);
    // If the copy holds no view, an empty one takes its place, and the test fails at the attribute
    // count instead of reading through null.
    ExpectView(sharing.mantisProperty ? *sharing.mantisProperty : MantisProperty{}, MantisCases().front());
}

TEST_F(FightPowerTest, AnUnknownSpeciesHasAnEmptyView) {
    MantisBaseInfo mantis;
    mantis.ID = "Unknown";
    // A non-zero aptitude must not produce statistics when the species has no row.
    mantis.extraZiZhi = 10;
    const MantisProperty& view = mantis.GetRealData();
    EXPECT_TRUE(view.attributes.empty());
    EXPECT_EQ(view.fightPower, 0);
}

TEST_F(FightPowerTest, HeroViewsKeepTheirValues) {
    const std::vector<HeroCase> cases = {
        {1, 1, 0x1.d20cccp+10, 0x1.16a3d8p+8, 0x1.0cbc4ap+12},
        {1, 3, 0x1.51e2ep+11, 0x1.94072ep+8, 0x1.85aaap+12},
        {5, 1, 0x1.3397dp+11, 0x1.6fce0cp+8, 0x1.62bb1ep+12},
        {5, 3, 0x1.be0288p+11, 0x1.0aa896p+9, 0x1.012e1p+13},
    };
    for (const HeroCase& c : cases) {
        // Each case starts from a new hero, and level, star and talent are set before the first
        // GetRealData, because the view is kept once built. At level 1, going from star 1 to star
        // 3 lifts the expected max HP from about 1864 to 2703.
        HeroMantisBaseInfo hero = GameFunction::CreateHeroMantaisBaseInfo("H1004");
        hero.level = c.level;
        hero.star = c.star;
        hero.talentInfos["T1001"] = {"T1001", 2};
        const HeroMantisProperty& view = hero.GetRealData();
        SCOPED_TRACE("level " + std::to_string(c.level) + " star " + std::to_string(c.star));
        EXPECT_EQ(view.attributes.at(MantisAttributes::MaxHp), c.maxHp);
        EXPECT_EQ(view.attributes.at(MantisAttributes::Attack), c.attack);
        EXPECT_EQ(view.fightPower, c.fightPower);
    }
}

// The views follow a handbook entry, a specimen and an upgrade recorded after they were first built.
TEST_F(FightPowerTest, ViewsFollowTheHandbookAndTheSpecimens) {
    UserModel& model = Model();
    const int64_t uid = Own("Mantis3");
    // The number is copied out at each stage, because the view behind the reference is replaced as
    // the bonuses change.
    const float before = Mantis(uid).GetRealData().fightPower;
    model.UpdateSampleByMantisTypeID("Mantis5");
    const float withHandbook = Mantis(uid).GetRealData().fightPower;
    EXPECT_GT(withHandbook, before);
    // The slot is filled by hand as one in use for Mantis3, so that ending the work on slot 1
    // records a head of that species.
    model.mSpecimentSlotInfos.at(1) = {1, SpecimenSlotStatue::Use, "Mantis3", 0};
    ApiHelper::EndMakeMantisSpecimen(1, MantisPartType::Head, nullptr);
    const float withSpecimen = Mantis(uid).GetRealData().fightPower;
    // The specimen only has to change the fight power; the handbook entry and the upgrade have to
    // raise it.
    EXPECT_NE(withSpecimen, withHandbook);
    model.mChapterID = 10;
    model.mProps["Gold"] = 100000;
    int code = -1;
    ApiHelper::UpLevelStrength(StrengthType::Hp, [&](int c) { code = c; });
    // The result is read straight after the call, so the callback must have run by then; a refused
    // upgrade stops the test here.
    ASSERT_EQ(code, ApiHelper::kDone);
    EXPECT_GT(Mantis(uid).GetRealData().fightPower, withSpecimen);
}

// The main line's enemy strength rises level by level to the last, with the eased levels as shipped
// (the season's pacing rests on these rows).
TEST_F(FightPowerTest, TheShippedMainLineGrowsStrongerEveryLevel) {
    const StaticChapter& chapters = StaticDataInterface::Chapter;
    // Starts at 2 because each level is compared with the one before it.
    for (int level = 2; level <= 30; ++level) {
        const Static_Chapter_t* previous = chapters.GetChapter(level - 1);
        const Static_Chapter_t* row = chapters.GetChapter(level);
        // The null checks come first, so LevelId is read only from a row that exists.
        ASSERT_TRUE(previous && row && row->LevelId == level) << level;
        EXPECT_GT(row->FightPowerAtk, previous->FightPowerAtk) << level;
        EXPECT_GT(row->FightPowerHp, previous->FightPowerHp) << level;
    }
    // Enemy statistics are multiplied by 1 + this value: -0.42 leaves 0.58 of the enemy's own
    // numbers at level 3, and 1.58 gives 2.58 times at level 25. Levels 25 to 29 climb by 0.06
    // each.
    const std::vector<std::pair<int, float>> eased{{3, -0.42f}, {25, 1.58f}, {26, 1.64f},
                                                   {27, 1.70f}, {28, 1.76f}, {29, 1.82f}};
    for (const auto& [level, strength] : eased) {
        // The loop above has already established that these rows exist, so they are dereferenced
        // directly.
        EXPECT_FLOAT_EQ(chapters.GetChapter(level)->FightPowerAtk, strength) << level;
        EXPECT_FLOAT_EQ(chapters.GetChapter(level)->FightPowerHp, strength) << level;
    }
}

}  // namespace
