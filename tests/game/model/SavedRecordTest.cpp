/*
 * Checks the JSON form of the saved records by converting them with nlohmann and reading them
 * back. SampleMantis supplies a filled record and RoundTrip does the conversion both ways; larger
 * records are compared through their JSON. Together the tests fix the format that existing saves
 * rely on: enums as integers, maps as ordered pairs, absent fields as defaults.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/DataModel.h"
#include "model/GoodsInfo.h"

using nlohmann::json;

namespace {

// T2 goes in before T1 on purpose: a container that sorted its keys would give T1 first, and the
// order check would notice.
MyMantisInfo SampleMantis() {
    MyMantisInfo m;
    m.uid = -42;
    m.ID = "Mantis_3";
    m.hunger = 12.5f;
    m.extraZiZhi = 3.25f;
    m.talentInfos["T2"] = {"T2", 3};
    m.talentInfos["T1"] = {"T1", 1};
    m.moltTimes = 2;
    m.starQuality = -1;
    m.isLock = true;
    m.index = 7;
    m.place = MantisPlace::TreeHole;
    return m;
}

// Goes through a JSON value in memory, not through text, so parsing and printing of numbers play
// no part here.
template <class T>
T RoundTrip(const T& value) {
    return json(value).get<T>();
}

}  // namespace

// Comparing JSON cannot show a field that is missing from both sides, so some members are also
// checked on the record itself.
TEST(SavedRecordTest, OwnedMantisKeepsEveryFieldAndTalentOrder) {
    const MyMantisInfo back = RoundTrip(SampleMantis());
    EXPECT_EQ(json(back), json(SampleMantis()));
    ASSERT_EQ(back.talentInfos.size(), 2u);
    EXPECT_EQ(back.talentInfos.front().first, "T2");
    EXPECT_EQ(back.place, MantisPlace::TreeHole);
    EXPECT_EQ(back.starQuality, -1);
}

// The integers are part of the save format: renumbering an enumerator would change the meaning of
// saves already written. Here TreeHole is 1, Lock is 2 and Received is 3.
TEST(SavedRecordTest, EnumsAreStoredAsTheirIntegers) {
    const json j = SampleMantis();
    EXPECT_EQ(j.at("place"), 1);
    SpecimenSlotInfo slot{2, SpecimenSlotStatue::Lock, "", 0};
    EXPECT_EQ(json(slot).at("statue"), 2);
    TaskInfo task{"A1", 3, TaskStatus::Received};
    EXPECT_EQ(json(task).at("taskStatus"), 3);
}

// mantisProperty is left out on writing, so a record that held one comes back with a null pointer.
// Code that reads a loaded mantis has to expect that until the view is built again.
TEST(SavedRecordTest, DerivedViewIsNeverStored) {
    MyMantisInfo m = SampleMantis();
    m.mantisProperty = std::make_shared<MantisProperty>();
    m.mantisProperty->fightPower = 99;
    const json j = m;
    EXPECT_FALSE(j.contains("mantisProperty"));
    EXPECT_EQ(RoundTrip(m).mantisProperty, nullptr);
    m.ClearCacheData();
    EXPECT_EQ(m.mantisProperty, nullptr);
}

TEST(SavedRecordTest, MissingFieldsKeepDefaultsAndUnknownOnesAreIgnored) {
    const json j = {{"ID", "Mantis_1"}, {"fieldOfALaterBuild", {1, 2, 3}}};
    const MyMantisInfo m = j.get<MyMantisInfo>();
    EXPECT_EQ(m.ID, "Mantis_1");
    EXPECT_EQ(m.uid, 0);
    EXPECT_EQ(m.place, MantisPlace::None);
    EXPECT_TRUE(m.talentInfos.empty());

    // An empty object leaves each member at its initial value, so these are also the values an
    // older save gets for fields it lacks. Several are not zero, such as the day index 1.
    const DataModel fresh = json::object().get<DataModel>();
    EXPECT_EQ(fresh.mSignInDayIndex, 1);
    EXPECT_TRUE(fresh.mIsFirstBuWenDingBreed);
    EXPECT_EQ(fresh.mMainTaskID, "MainTask1");
    EXPECT_EQ(fresh.mUnlcokLandID, 10001);
    EXPECT_EQ(fresh.mOneByOneLevelID, 20001);
    EXPECT_EQ(fresh.mAdsBoxStatus, AdsBoxStatus::Hide);
}

TEST(SavedRecordTest, MalformedFieldsFailTheRead) {
    // nlohmann makes a braced list an object when each element is a two-item list starting with a
    // string. The third case therefore holds an object under talentInfos, while the last holds an
    // array whose only entry has one item.
    const json cases[] = {
        json::array(),
        {{"uid", "not a number"}},
        {{"talentInfos", {{"T1", {{"Id", "T1"}}}}}},  // an object where ordered pairs belong
        {{"talentInfos", {{"T1"}}}},                  // a pair without its value
    };
    for (const json& j : cases) EXPECT_ANY_THROW(j.get<MyMantisInfo>()) << j;
}

// By default a JSON object sorts its keys, which would give Diamond, Exp, Gold. Stored as pairs,
// the entries keep their insertion order, and the same holds for egg slots 3 and 0. An entry with
// the value 0 is stored too.
TEST(SavedRecordTest, MapsAreStoredAsOrderedPairs) {
    DataModel model;
    model.mProps["Gold"] = 100;
    model.mProps["Diamond"] = 5;
    model.mProps["Exp"] = 0;
    model.mMantisEggInfos[3].slotIndex = 3;
    model.mMantisEggInfos[0].slotIndex = 0;
    const json j = model;
    EXPECT_EQ(j.at("mProps"), json::parse(R"([["Gold",100],["Diamond",5],["Exp",0]])"));
    const DataModel back = j.get<DataModel>();
    std::vector<int> slots;
    for (const auto& [slot, egg] : back.mMantisEggInfos) slots.push_back(egg.slotIndex);
    EXPECT_EQ(slots, (std::vector<int>{3, 0}));
}

TEST(SavedRecordTest, EveryModelCollectionRoundTrips) {
    DataModel model;
    // This time and the egg price below do not fit in 32 bits, so a narrowing conversion would
    // change them.
    model.mLastReflashTime = 1'700'000'000'123;
    model.mFinishedGuideGroupList = {1, 4};
    model.mMyMantisInfos[-42] = SampleMantis();
    MantisEggInfo egg;
    egg.mantisInfo1 = SampleMantis();
    egg.mantisInfo2 = SampleMantis();
    egg.slotIndex = 1;
    egg.downTime = 30;
    egg.openPrice = 1'000'000'000'000;
    egg.childMantisInfo.ID = "Mantis_9";
    model.mMantisEggInfos[1] = egg;
    model.mWareHouseEggInfos.push_back(egg);
    model.mStrengthPageGroups[StrengthPageGroupType::Pet] = false;
    // The braced records are filled by position, so reordering the members of such a type changes
    // which value lands where.
    model.mTrainEventInfos[-5] = {-5, -42, 3, 1, 1.5f, 0.5f, {"T7", 2}};
    model.mAchievementInfos["Ach1"] = {"Ach1", 4, TaskStatus::Completed};
    MyHeroMantisInfo hero;
    hero.uid = -9;
    hero.ID = "Hero_1";
    hero.level = 3;
    hero.star = 2;
    hero.talentInfos["T3"] = {"T3", 1};
    model.mMyHeroMantisInfos[-9] = hero;
    model.mSpecimentSlotInfos[1] = {1, SpecimenSlotStatue::Use, "Mantis_3", 40};
    model.mBattleMantisPostions.push_back({2, 1, -42});
    model.mDrawCardHeroMantisTimes[104] = 3;
    model.mChallengeTaskRoundRewards["R1"] = true;
    model.mDoubleEggZiZhiProbability = 0.25f;

    const json j = model;
    EXPECT_EQ(json(j.get<DataModel>()), j);
}

// An empty optional writes no key at all, rather than a null, and a missing key reads back as an
// empty optional.
TEST(SavedRecordTest, GoodsStoresOnlyTheRecordsItCarries) {
    GoodsInfo props{GoodsType::Props, "Gold", 50, std::nullopt, 0, std::nullopt};
    const json j = props;
    EXPECT_FALSE(j.contains("mantisInfo"));
    EXPECT_FALSE(j.contains("heroMantisInfo"));

    GoodsInfo mantis = props;
    mantis.type = GoodsType::Mantis;
    mantis.mantisInfo = SampleMantis();
    const GoodsInfo back = RoundTrip(mantis);
    ASSERT_TRUE(back.mantisInfo.has_value());
    EXPECT_EQ(back.mantisInfo->ID, "Mantis_3");
    EXPECT_FALSE(back.heroMantisInfo.has_value());
}
