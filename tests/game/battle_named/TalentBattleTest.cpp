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
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

// Frames of 1/60 s after which the talent battle counts as never ending.
constexpr int kTalentBattleFrameCap = 3600 * 3;
// Levels whose battles on seed 7 together last long enough for every ace to come off its first
// cool-down, for the chance talents of attacks and hurts to come up and for a player unit to fall.
constexpr int kTalentBattleLevels[] = {18, 20, 25};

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

    // The talent line-up fought headless on the level at 1/60 s frames on seed 7; every frame each
    // player unit's executions (its current action and its executions list) are looked at, and the
    // damage each skill dealt is added up.
    BattleReport Fight(int level) {
        testing_support::UseShippedTables();
        BattleDemo::ChosenLineUp() = BattleDemo::TalentLineUp();
        const auto step = [this] { Step(1); };
        BattleDemo* demo = testing_support::SetUpDemoBattle(level, 7, step);
        if (!demo) return {};
        BattleReport report = testing_support::FightDemoBattle(*demo, kTalentBattleFrameCap, step,
                                                               [this] { LookAtPlayerExecutions(); });
        for (const auto& [skill, total] : report.dps) mDamage[skill] += total;
        return report;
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

    // A use has had its effect once its buff records were applied or its blow landed; a skill of
    // projectiles, once they dealt damage (the battle's totals count it by skill).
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
        }
    }

    std::map<std::string, TalentUse> mUses;
    std::map<std::string, int> mDamage;
    std::set<std::string> mFiredProjectiles;
};

TEST_F(TalentBattleTest, EveryTalentsSkillFiresAndTakesEffectInBattle) {
    for (int level : kTalentBattleLevels) {
        SCOPED_TRACE(level);
        mLog.clear();
        const BattleReport report = Fight(level);
        ASSERT_TRUE(report.isOver) << report.Text();
        for (const auto& line : mLog) EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
    }
    for (const auto& [id, talent] : StaticDataInterface::Talent.mDatas) {
        if (talent.SkillConfig.empty()) continue;
        SCOPED_TRACE(id + " " + talent.SkillConfig);
        EXPECT_TRUE(mUses[talent.SkillConfig].started);
        if (mFiredProjectiles.contains(talent.SkillConfig)) {
            EXPECT_GT(mDamage[talent.SkillConfig], 0) << "its projectiles struck";
        } else {
            EXPECT_TRUE(mUses[talent.SkillConfig].hadEffect);
        }
    }
}

}  // namespace
