#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "../collection/CollectionTest.h"
#include "framework/DialogManager.h"
#include "screens/mantis/MantisSpecimentSuccessDialog.h"

// The handbook and specimen screens over the interface root on the shipped tables (optionally with
// extra species rows), opened by their template paths.
class HandbookScreenTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        Model().mSampleMantisTypeIDs.clear();
        Model().mSampleMantisTypeRewards.clear();
        Model().mSpecimenInfos.clear();
        Model().mADRedeemMantisCount = 0;
        Model().mADSpecimenCount = 0;
        for (int bench = 1; bench <= 3; ++bench)
            Model().mSpecimentSlotInfos.insert_or_assign(
                bench, SpecimenSlotInfo{
                           bench, bench == 1 ? SpecimenSlotStatue::Free : SpecimenSlotStatue::Lock, "", 0});
    }
    void TearDown() override {
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        StaticDataInterface::MantisType.Init();
        CollectionTest::TearDown();
    }

    // Adds species rows (CSV lines in the MantisType columns) to the shipped table.
    static void AddSpecies(const std::vector<std::string>& rows) {
        StaticDataInterface::SetTextSource([rows](const std::string& path) {
            std::string text = testing_support::ReadShippedTable(path);
            if (path.ends_with("MantisType")) {
                if (!text.empty() && text.back() != '\n') text += '\n';
                for (const std::string& row : rows) text += row + "\n";
            }
            return text;
        });
        ASSERT_TRUE(StaticDataInterface::MantisType.Init());
    }
    // A species row of the given grade: the parts of Mantis1 and the given specimen rewards.
    static std::string SpeciesRow(const std::string& id, int grade, const std::string& rewards = "Gold",
                                  const std::string& counts = "100") {
        return id + ",测试螳螂" + id.substr(id.size() - 1) + ",1,200,30," + std::to_string(grade) +
               ",0,Gold,40,0,繁育获得,Head_1,Claw_1,Body_1,101;201;101;201,0.01;0.01;0.01;0.03,"
               "同职业螳螂攻击与生命提升,600," +
               rewards + "," + counts + ",T3001,,1,T1001,1,,0,101;201,0.005;0.005,1,Diamond,10";
    }
    static void Collect(const std::string& species) { Model().mSampleMantisTypeIDs.push_back(species); }
    static void SetBench(int bench, SpecimenSlotStatue statue, const std::string& species = "",
                         int64_t downTime = 0) {
        Model().mSpecimentSlotInfos.insert_or_assign(bench,
                                                     SpecimenSlotInfo{bench, statue, species, downTime});
    }
    // Whether the image draws the sprite of the key ("Folder/Res/name.png" is drawn from its atlas'
    // file "name.svg").
    static bool Draws(const engine::Handle<engine::Image>& image, const std::string& key) {
        const auto stem = [](std::string path) {
            path = path.substr(path.find_last_of('/') + 1);
            path = path.substr(0, path.find_last_of('.'));
            for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return path;
        };
        return stem(SpriteOf(image)) == stem(key);
    }
    static BaseDialog* DialogAt(const std::string& path) {
        return DialogManager::Instance()->GetDialog(path);
    }
    // Steps frame by frame until the roulette stops (or maxFrames pass); answers the highlight shown
    // after each of its steps.
    std::vector<int> RunRoulette(MantisSpecimentSuccessDialog& roulette, int maxFrames = 2000) {
        std::vector<int> shown;
        for (int frame = 0; frame < maxFrames && !roulette.mIsCanClose; ++frame) {
            const int before = roulette.mStartIndex;
            Step();
            if (roulette.mStartIndex != before) shown.push_back(Highlighted(roulette));
        }
        return shown;
    }
    static int Highlighted(const MantisSpecimentSuccessDialog& roulette) {
        for (size_t i = 0; i < roulette.mMantisPartObjs.size(); ++i)
            if (roulette.mMantisPartObjs[i]->IsActiveSelf()) return static_cast<int>(i);
        return -1;
    }
};
