/*
 * Loads a stored save file in two ways: as the main save, put into the preferences for UserModel
 * to read, and as JSON that is decoded, edited and encoded again to imitate saves of other builds.
 * Where the preferences are used, the save must be set before the test first calls
 * UserModel::Instance, because the model is filled from it there. The last test instead writes a
 * save from the running model and reads it back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "ModelTestBase.h"
#include "engine/storage/Base64.h"
#include "engine/storage/SaveEnvelope.h"
#include "framework/Constant.h"
#include "framework/PlayerPrefsEx.h"
#include "framework/SerializeHelper.h"

namespace {

// A save written by the first build that stored the model in its envelope.
std::vector<uint8_t> FirstBuildSave() {
    // The folder macro must expand to a string literal, as it is joined to the file name at
    // compile time. A file that cannot be opened gives an empty vector, which the first test rules
    // out before it uses the bytes.
    std::ifstream file(MANTIS_TEST_DATA_DIR "/user_save_v1.bat", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SaveCompatibilityTest : public ModelTestBase {};

TEST_F(SaveCompatibilityTest, FirstBuildSaveLoadsAsTheMainSave) {
    const std::vector<uint8_t> bytes = FirstBuildSave();
    ASSERT_FALSE(bytes.empty());
    // The envelope is binary and a preference value is a string, hence the Base64 step.
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, engine::Base64::Encode(bytes));
    UserModel& m = UserModel::Instance();

    ASSERT_EQ(m.mMyMantisInfos.size(), 2u);
    EXPECT_EQ(m.mMyMantisInfos.front().second.ID, "M1");
    EXPECT_EQ(m.mMyMantisInfos.back().second.index, 2);
    EXPECT_EQ(m.mProps.at("Gold"), 500);
    EXPECT_EQ(m.mProps.at("Diamond"), 42);
    ASSERT_TRUE(m.mMantisEggInfos.contains(1));
    EXPECT_EQ(m.mMantisEggInfos.at(1).downTime, 90);
    EXPECT_EQ(m.mMantisEggInfos.at(1).childMantisInfo.ID, "M3");
    EXPECT_EQ(m.mSpecimenInfos.at("M1"),
              (std::vector<MantisPartType>{MantisPartType::Head, MantisPartType::Wing}));
    EXPECT_EQ(m.mTrainEventInfos.at(5).talentInfo.Id, "T1");
    EXPECT_EQ(m.mStrengthInfos.size(), 17u);
    EXPECT_EQ(m.mFinishedGuideGroupList, (std::vector<int>{999}));
    EXPECT_FALSE(m.mHeroTalentOffers) << "no paid hero-talent offer is open";
    EXPECT_TRUE(m.mIsLoadFinish);
}

TEST_F(SaveCompatibilityTest, FieldsAddedOrDroppedBetweenBuildsDoNotStopLoading) {
    std::string error;
    // The decoded JSON is changed in three places: an unknown field at the top level, an unknown
    // field inside the first mantis ([0] is the first stored pair, [1] its value), and a known
    // field taken out.
    auto j = engine::SaveEnvelope::Decode(FirstBuildSave(), UserModelRecord::kSaveTypeTag, &error);
    ASSERT_TRUE(j) << error;
    (*j)["mFieldOfALaterBuild"] = {{"anything", 1}};
    (*j)["mMyMantisInfos"][0][1]["newMantisField"] = 3;
    j->erase("mButterflyCD");
    const auto bytes = engine::SaveEnvelope::Encode(UserModelRecord::kSaveTypeTag, *j);
    const auto model = SerializeHelper::PackageDeSerilizeByBytes<UserModelRecord>(bytes);
    ASSERT_TRUE(model);
    // The erased field falls back to 0, while the values around the edits must come through
    // unchanged.
    EXPECT_EQ(model->mButterflyCD, 0);
    EXPECT_EQ(model->mProps.at("Diamond"), 42);
    EXPECT_EQ(model->mMyMantisInfos.front().second.ID, "M1");
}

// Hero qualities were numbered 103 to 106 before; a save's draw counters under those numbers are
// found under the qualities 1 to 4 once it loads.
TEST_F(SaveCompatibilityTest, DrawCountersOfTheOldHeroQualitiesMoveToTheNewOnes) {
    std::string error;
    auto j = engine::SaveEnvelope::Decode(FirstBuildSave(), UserModelRecord::kSaveTypeTag, &error);
    ASSERT_TRUE(j) << error;
    (*j)["mDrawCardHeroMantisTimes"] = {{103, 7}, {104, 0}, {105, 12}, {106, 30}};
    const auto bytes = engine::SaveEnvelope::Encode(UserModelRecord::kSaveTypeTag, *j);
    PlayerPrefsEx::SetString(Constant::KEY_USER_SAVE_DATA, engine::Base64::Encode(bytes));
    UserModel& m = UserModel::Instance();

    // The zero count of 104 is expected as the entry {2, 0}, so a move that dropped empty counters
    // would fail here.
    engine::OrderedMap<int, int64_t> expected;
    for (const auto& [quality, count] :
         std::vector<std::pair<int, int64_t>>{{1, 7}, {2, 0}, {3, 12}, {4, 30}})
        expected.insert_or_assign(quality, count);
    EXPECT_EQ(m.mDrawCardHeroMantisTimes, expected);
    EXPECT_TRUE(m.mDataIsChanged) << "the moved counters are written with the next save";
}

// The key 2 is already one of the new numbers, so loading must not move it again. The count is
// checked after Restart so that it comes from the save and not from the model that set it.
TEST_F(SaveCompatibilityTest, DrawCountersOfTheNewHeroQualitiesStayAsTheyAre) {
    UserModel::Instance().mDrawCardHeroMantisTimes.insert_or_assign(2, 5);
    UserModel::Instance().mDataIsChanged = true;
    UserModel::Instance().SaveData();
    Restart();
    EXPECT_EQ(UserModel::Instance().mDrawCardHeroMantisTimes.at(2), 5);
}

}  // namespace
