/*
 * Opens a real duel stage for the tests that derive from it and hands them the scene once it is
 * ready. SetUp prepares the demonstration battle, builds the duel's data and opens the stage, then
 * steps until Scene() stops returning null. Dialog requests are collected in mDialogs instead of
 * being opened.
 */
#pragma once
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/manager/PkManager.h"
#include "battle/scenes/PkScene.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"

// The shipped duel stage opened from the demonstration's farm with the first owned mantis against
// the current duel level, stepped at 1/60 s until both duellists stand on their markers.
class PkSceneFixture : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(testing_support::SetUpDemoBattle(1, 7, [this] { Step(1); }), nullptr);
        UserModel& model = UserModel::Instance();
        // A fatal failure in SetUp keeps gtest from running the test body, so tests may
        // dereference Scene() without checking it.
        ASSERT_FALSE(model.mMyMantisInfos.empty());
        const std::optional<BattleChapterData> data = GameFunction::GenerateBattleData(
            model.mOneByOneLevelID, model.mMyMantisInfos.begin()->second.uid);
        ASSERT_TRUE(data.has_value()) << model.mOneByOneLevelID;
        PkManager& manager = PkManager::Instance();
        // Set before the stage opens, so that the whole duel draws from the same seed.
        manager.mBattleSeed = 7;
        manager.mOutlets.createDialog = [this](const std::string& path, const auto& parameters) {
            mDialogs.push_back({path, parameters ? *parameters : std::map<std::string, std::any>{}});
        };
        manager.OpenPkScene(*data);
        for (int frame = 0; frame < 120 && !Scene(); ++frame) Step(1);
        ASSERT_NE(Scene(), nullptr) << "the duel stage did not finish its set-up";
    }

    // Null while the set-up is unfinished, a duellist is missing or another kind of scene is
    // attached.
    static PkScene* Scene() {
        auto* scene = dynamic_cast<PkScene*>(PkManager::Instance().mScene.Get());
        return scene && scene->mIsInitFinish && scene->GetPlayerData() && scene->GetEnemyData() ? scene
                                                                                                : nullptr;
    }
    // Counts every effect view in the unit list, whatever started it, so compare counts taken
    // without a step between them.
    static int FightStartEffects(const PkScene& scene) {
        int count = 0;
        for (const auto& view : scene.GetBattleUnitList())
            if (dynamic_cast<const BattleEffectObjectUnit*>(view.get())) ++count;
        return count;
    }

    std::vector<testing_support::DialogRequest> mDialogs;
};
