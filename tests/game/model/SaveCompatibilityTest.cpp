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
    std::ifstream file(MANTIS_TEST_DATA_DIR "/user_save_v1.bat", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class SaveCompatibilityTest : public ModelTestBase {};

TEST_F(SaveCompatibilityTest, FirstBuildSaveLoadsAsTheMainSave) {
    const std::vector<uint8_t> bytes = FirstBuildSave();
    ASSERT_FALSE(bytes.empty());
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
    auto j = engine::SaveEnvelope::Decode(FirstBuildSave(), UserModelRecord::kSaveTypeTag, &error);
    ASSERT_TRUE(j) << error;
    (*j)["mFieldOfALaterBuild"] = {{"anything", 1}};
    (*j)["mMyMantisInfos"][0][1]["newMantisField"] = 3;
    j->erase("mButterflyCD");
    const auto bytes = engine::SaveEnvelope::Encode(UserModelRecord::kSaveTypeTag, *j);
    const auto model = SerializeHelper::PackageDeSerilizeByBytes<UserModelRecord>(bytes);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->mButterflyCD, 0);
    EXPECT_EQ(model->mProps.at("Diamond"), 42);
    EXPECT_EQ(model->mMyMantisInfos.front().second.ID, "M1");
}

}  // namespace
