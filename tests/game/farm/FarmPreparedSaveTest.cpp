/*
 * Builds a farm save in the user model, serializes it and reads it back to prove that the mantises
 * and the egg survive. The tables must be loaded first, because the finished guides are collected
 * from their rows. The same bytes that passed the round trip can then be written to a file for use
 * outside the test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <algorithm>

#include "framework/SerializeHelper.h"
#include "model/GameUi.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

// The save the farm's screenshot starts from: six dressed mantises of three species (one with a
// star offset), a ready egg in nest 0, every tutorial done and the farm's features open. With
// MANTIS_FARM_SAVE_OUT set, the test writes it there as the model's backup file.
class FarmPreparedSaveTest : public testing_support::EngineTest {
  protected:
    static UserModelRecord Prepared() {
        UserModel& model = UserModel::Instance();
        model.Init();
        for (const auto& [id, row] : StaticDataInterface::Guide.mDatas)
            if (std::find(model.mFinishedGuideGroupList.begin(), model.mFinishedGuideGroupList.end(),
                          row.ID) == model.mFinishedGuideGroupList.end())
                model.mFinishedGuideGroupList.push_back(row.ID);
        for (int group : {102, 103}) model.mFinishedGuideGroupList.push_back(group);
        model.mChapterID = 12;
        model.mMyMantisInfos.clear();
        const char* const species[] = {"Mantis1", "Mantis4", "Mantis7"};
        // The two cycles combine so that each species comes once unmolted and once with one molt:
        // Mantis1 is made at i = 0 and i = 3, with molt counts 0 and 1.
        for (int i = 0; i < 6; ++i) {
            MantisBaseInfo info;
            info.ID = species[i % 3];
            info.hunger = 900;
            info.moltTimes = i % 2;
            info.starQuality = i == 0 ? -2 : 0;
            model.AddMyMantis(info, MantisPlace::Breed);
        }
        MantisEggInfo egg;
        egg.slotIndex = 0;
        egg.quality = 102;
        egg.downTime = 0;
        // The parents are the first and last owned mantises, so the egg can only be filled after
        // the loop has added them.
        egg.mantisInfo1 = model.mMyMantisInfos.front().second;
        egg.mantisInfo2 = model.mMyMantisInfos.back().second;
        egg.childMantisInfo.ID = "Mantis1";
        model.mMantisEggInfos[0] = egg;
        // Returns a copy of the record part of the model, so later changes to the singleton's own
        // fields do not reach it.
        return static_cast<const UserModelRecord&>(model);
    }
};

TEST_F(FarmPreparedSaveTest, ThePreparedFarmSaveRoundTrips) {
    StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
    StaticDataInterface::Init();
    GameUi::Current().addTip = [](const std::string&) {};
    const UserModelRecord record = Prepared();
    const auto bytes = SerializeHelper::PackageSerilizeToBytes(record);
    ASSERT_TRUE(bytes);
    const auto back = SerializeHelper::PackageDeSerilizeByBytes<UserModelRecord>(*bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->mMyMantisInfos.size(), 6u);
    EXPECT_TRUE(back->mMantisEggInfos.contains(0));
    // Without the variable nothing is written and the test ends after the checks above; a path
    // that can't be opened fails the test.
    if (const char* out = std::getenv("MANTIS_FARM_SAVE_OUT")) {
        std::ofstream file(out, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
        ASSERT_TRUE(file.good()) << out;
    }
}

}  // namespace
