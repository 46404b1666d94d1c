#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/demo/BattleDemo.h"
#include "battle/demo/BattleReport.h"
#include "battle/manager/BattleManager.h"
#include "battle/skills/BattleCommonActionExecution.h"
#include "battle/skills/BattleCommonBuffExecution.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

// Frames of 1/60 s after which the talent battle counts as never ending.
constexpr int kTalentBattleFrameCap = 3600 * 3;
// A level whose battle on seed 7 lasts long enough for every ace to come off its first cool-down,
// for the chance talents of attacks and hurts to come up and for a player unit to fall.
constexpr int kTalentBattleLevel = 18;

// What became of one skill's uses in the battle.
struct TalentUse {
    bool started = false;
    bool hadEffect = false;
};

class TalentBattleTest : public testing_support::EngineTest {
  protected:
    void TearDown() override {
        BattleDemo::DemoLevel() = BattleDemo::kDemoLevel;
        BattleDemo::ChosenLineUp().reset();
        EngineTest::TearDown();
    }

    // The talent line-up fought headless at 1/60 s frames on seed 7; every frame each player unit's
    // executions (its current action and its executions list) are looked at.
    BattleReport Fight() {
        engine::ResetAll();
        engine::World::ResetInstance();
        EXPECT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        BattleDemo::DemoLevel() = kTalentBattleLevel;
        testing_support::UseShippedTables();
        BattleDemo::ChosenLineUp() = BattleDemo::TalentLineUp();
        BattleManager::Instance().mBattleSeed = 7;
        EXPECT_TRUE(engine::World::Instance().LoadFirstScene(BattleDemo::kSceneName));
        const engine::GameObject* object = engine::World::Instance().GetActiveScene().Find("BattleDemo");
        const BattleDemo* demo = object ? object->GetComponent<BattleDemo>() : nullptr;
        if (!demo) {
            ADD_FAILURE() << "no demonstration scene";
            return {};
        }
        for (int frame = 0; frame < kTalentBattleFrameCap && !demo->IsResultLogged(); ++frame) {
            Step(1);
            LookAtPlayerExecutions();
        }
        return demo->Report();
    }

    void LookAtPlayerExecutions() {
        for (BattleBaseObjectData* object : BattleManager::Instance().GetBattleObjectList()) {
            if (object->mBaseType != BattleBaseObjectType::UNIT) continue;
            auto* unit = static_cast<BattleUnitObjectData*>(object);
            if (unit->mCampType != BattleObjectCampType::PLAYER) continue;
            Note(unit->mCurAction.get());
            for (const auto& execution : unit->mBattleExecutionList) Note(execution.get());
        }
    }

    // A use has had its effect once its buff records were applied, its blow landed, or its
    // projectiles were fired (their damage is checked from the battle's totals).
    void Note(BattleExecution* execution) {
        auto* skill = dynamic_cast<BattleSkillExecution*>(execution);
        if (!skill || !skill->GetBattleSkillData()) return;
        TalentUse& use = mUses[skill->GetBattleSkillData()->mSkillId];
        use.started = true;
        if (auto* buff = dynamic_cast<BattleCommonBuffExecution*>(skill)) {
            use.hadEffect |= buff->mIsAlreadyAttributeBuffData;
        } else if (auto* melee = dynamic_cast<BattleCommonActionExecution*>(skill)) {
            use.hadEffect |= !melee->mAlreadyAttackUnit.empty();
        } else {
            mFiredProjectiles.insert(skill->GetBattleSkillData()->mSkillId);
            use.hadEffect |= skill->isAlreadyCreateBullet;
        }
    }

    std::map<std::string, TalentUse> mUses;
    std::set<std::string> mFiredProjectiles;
};

int DamageOf(const BattleReport& report, const std::string& skill) {
    for (const auto& [name, total] : report.dps)
        if (name == skill) return total;
    return 0;
}

TEST_F(TalentBattleTest, EveryTalentsSkillFiresAndTakesEffectInABattle) {
    const BattleReport report = Fight();
    ASSERT_TRUE(report.isOver) << report.Text();
    for (const auto& line : mLog) EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
    for (const auto& [id, talent] : StaticDataInterface::Talent.mDatas) {
        if (talent.SkillConfig.empty()) continue;
        SCOPED_TRACE(id + " " + talent.SkillConfig);
        const TalentUse& use = mUses[talent.SkillConfig];
        EXPECT_TRUE(use.started) << report.Text();
        EXPECT_TRUE(use.hadEffect) << report.Text();
        if (mFiredProjectiles.contains(talent.SkillConfig)) {
            EXPECT_GT(DamageOf(report, talent.SkillConfig), 0) << "its projectiles struck: " << report.Text();
        }
    }
}

}  // namespace
