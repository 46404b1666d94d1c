/*
 * Checks how units choose targets, walk and start their base attack. Each test places units in a
 * fake world, runs one AI update at a time and reads the result from the unit: its locked target,
 * its current action and its position. An update does nothing while an action runs or the battle
 * is over; otherwise it finishes a pending road step, keeps or finds a target, and then attacks or
 * walks. Duels differ in that nobody moves. The last test covers the simpler base AI and the farm
 * AI.
 */
#include "battle/units/BattleCommonAI.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>

#include "FakeBattleWorld.h"
#include "SkillAssets.h"
#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleMantisAI.h"
#include "battle/units/BattleSkillData.h"
#include "engine/core/World.h"
#include "model/BattleMantisInfo.h"
#include "model/RunningManager.h"
#include "skill_assets/AttributeType.h"
#include "support/EngineTest.h"

namespace {

using AiCamp = BattleObjectCampType;

// A fake world whose battle can be over.
class GameOverWorld : public FakeBattleWorld {
  public:
    bool IsGameOver() const override { return mGameOver; }
    bool mGameOver = false;
};

class BattleCommonAITest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Skills have to be registered, and the NormalAttack asset stored, before Attacker can
        // build its base attack from that id.
        BattleSkillsRegistration::Register();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mAssets.emplace();
        mAssets->Put("NormalAttack", R"({"SkillTemplateConfig": {"class": "SkillConfig_Common"}})");
    }
    // A listed unit at a point, standing at a formation cell (none when px is -1).
    BattleUnitObjectData* Fighter(AiCamp camp, engine::Vector3 pos, int px = -1, int py = 0) {
        BattleUnitObjectData* unit = mWorld.AddUnit(camp, pos);
        unit->SetAttribute(AttributeType::MaxHp, 100);
        unit->SetAttribute(AttributeType::Hp, 100);
        unit->SetAttribute(AttributeType::MoveSpeed, 1);
        // Without a cell the unit gets no formation record at all, which the target choice treats
        // as standing at cell (0, 0).
        if (px >= 0) {
            unit->mBattleMantisInfo = std::make_shared<BattleMantisInfo>();
            unit->mBattleMantisInfo->px = px;
            unit->mBattleMantisInfo->py = py;
        }
        return unit;
    }
    // A player unit with a ready base attack of the check range.
    BattleUnitObjectData* Attacker(float checkRange, engine::Vector3 pos = {}) {
        BattleUnitObjectData* unit = Fighter(AiCamp::PLAYER, pos, 2, 0);
        unit->AddBaseAttackSkillById("NormalAttack");
        // Set directly on the skill, so the reach in each test does not depend on the asset.
        unit->mBaseAttackSkill->mCheckRange = checkRange;
        return unit;
    }
    static BattleCommonAI& AiOf(BattleUnitObjectData& unit) {
        // The cast is unchecked and relies on the units of the fake world carrying a
        // BattleCommonAI.
        return static_cast<BattleCommonAI&>(*unit.mBattleBaseAI);
    }
    // The component must exist before Instance() is used. The same world is then bound to the duel
    // slot as well, so the units already placed stay valid.
    void StartDuel() {
        engine::World::Instance().GetActiveScene().CreateObject("Running")->AddComponent<RunningManager>();
        RunningManager::Instance()->IsPkFight = true;
        BattleWorld::Bind(BattleWorld::Slot::Duel, &mWorld);
    }

    GameOverWorld mWorld;
    // Optional so that it can be built in SetUp, after the engine fixture is ready, and not
    // together with the test object.
    std::optional<SkillAssets> mAssets;
};

TEST_F(BattleCommonAITest, LocksOnToTheOwnColumnFirstAndTheEarliestOnTies) {
    struct Case {
        int firstPx, firstPy, secondPx, secondPy;
        int expected;  // 0: first, 1: second, -1: none
    };
    // The score is 100 for each column between the two units plus the row, and the lowest wins.
    // The owner stands at column 2, row 0: an enemy at (3, 0) scores 100, one at (2, 5) scores 5,
    // and both (1, 2) and (3, 2) score 102.
    const Case cases[] = {
        {2, 1, 3, 0, 0},         // 1 beats 100
        {3, 0, 2, 5, 1},         // 100 loses to 5
        {1, 2, 3, 2, 0},         // equal scores: the earlier in the list
        {1002, 0, -1, 0, 1},     // 100000 is never chosen; no record stands at cell (0, 0): 200
        {1002, 0, 1003, 0, -1},  // nothing below 99999
    };
    for (const Case& c : cases) {
        // Units of the previous case would otherwise still be candidates.
        mWorld.mList.clear();
        BattleUnitObjectData* owner = Fighter(AiCamp::PLAYER, {}, 2, 0);
        BattleUnitObjectData* first = Fighter(AiCamp::ENEMY, {0, 3, 0}, c.firstPx, c.firstPy);
        BattleUnitObjectData* second = Fighter(AiCamp::ENEMY, {0, 4, 0}, c.secondPx, c.secondPy);
        BattleUnitObjectData* expected = c.expected == 0 ? first : c.expected == 1 ? second : nullptr;
        // The range of 10000 takes distance out of the choice, so only the cells decide.
        EXPECT_EQ(AiOf(*owner).GetWillLockOnTarget(10000), expected) << c.firstPx << "," << c.secondPx;
    }
}

TEST_F(BattleCommonAITest, ChoosesOnlyAttackableEnemiesWithinRange) {
    BattleUnitObjectData* owner = Fighter(AiCamp::PLAYER, {}, 2, 0);
    BattleUnitObjectData* hidden = Fighter(AiCamp::ENEMY, {0, 1, 0}, 2, 0);
    Fighter(AiCamp::PLAYER, {0, 1, 0}, 2, 0);
    BattleUnitObjectData* far = Fighter(AiCamp::ENEMY, {0, 6, 0}, 2, 1);
    // The hidden enemy and the ally would both score 0 and beat the far enemy, which scores 1, so
    // this shows that they are left out before scores are compared. The far enemy is 6 away:
    // inside 7 but outside 5.
    hidden->mIsHide = true;
    EXPECT_EQ(AiOf(*owner).GetWillLockOnTarget(10000), far);
    EXPECT_EQ(AiOf(*owner).GetWillLockOnTarget(5), nullptr);
    EXPECT_TRUE(AiOf(*owner).IsHaveEnemyIsRange(7));
    EXPECT_FALSE(AiOf(*owner).IsHaveEnemyIsRange(5));
}

TEST_F(BattleCommonAITest, AttacksATargetInRangeWithDirectionAndTarget) {
    BattleUnitObjectData* owner = Attacker(3);
    BattleUnitObjectData* enemy = Fighter(AiCamp::ENEMY, {0, 2, 0}, 2, 0);
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    ASSERT_TRUE(owner->IsHaveExecuteAction());
    EXPECT_EQ(owner->mCurLockOnTarget, enemy);
    // The values are stored as std::any, so a reader must name the exact type: float for the
    // direction and a unit pointer for the target. Any other type throws.
    const ExecutionParameters& parameters = owner->mCurAction->parameters;
    EXPECT_FLOAT_EQ(std::any_cast<float>(parameters.at("MoveDir")),
                    BattleBaseObjectData::GetMoveAngle(owner->mPos, enemy->mPos));
    EXPECT_EQ(std::any_cast<BattleUnitObjectData*>(parameters.at("TargetEnemy")), enemy);
    // The enemy is 2 away with a reach of 3, so the unit attacks from where it stands.
    EXPECT_EQ(owner->mPos.y, 0);
}

TEST_F(BattleCommonAITest, StartsNothingWhileAnActionRunsTheBattleIsOverOrTheAttackCools) {
    BattleUnitObjectData* owner = Attacker(3);
    Fighter(AiCamp::ENEMY, {0, 2, 0}, 2, 0);
    auto running = std::make_unique<BattleExecution>();
    BattleExecution* action = running.get();
    owner->StartNewAction(std::move(running));
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    EXPECT_EQ(owner->mCurAction.get(), action);
    // The update stops before the target search, not merely before the attack.
    EXPECT_EQ(owner->mCurLockOnTarget, nullptr);

    // A finished action stays in mCurAction until a new one replaces it, so an unchanged pointer
    // below means that nothing was started.
    action->FinishExecution();
    mWorld.mGameOver = true;
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    EXPECT_EQ(owner->mCurAction.get(), action);

    mWorld.mGameOver = false;
    // A cooling attack only blocks the start: the target is still locked, ready for the moment the
    // cooldown ends.
    owner->mBaseAttackSkill->mCooldownTime = 0.5f;
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    EXPECT_EQ(owner->mCurAction.get(), action);
    EXPECT_NE(owner->mCurLockOnTarget, nullptr);
}

TEST_F(BattleCommonAITest, ADroppedTargetIsReplacedInTheSameFrame) {
    BattleUnitObjectData* owner = Attacker(10);
    BattleUnitObjectData* first = Fighter(AiCamp::ENEMY, {0, 2, 0}, 2, 0);
    BattleUnitObjectData* second = Fighter(AiCamp::ENEMY, {0, 3, 0}, 2, 1);
    owner->mCurLockOnTarget = first;
    // The stored target is now dead. The same update must let go of it, search again and attack,
    // and not lose a frame on the change.
    first->mIsDead = true;
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    EXPECT_EQ(owner->mCurLockOnTarget, second);
    ASSERT_TRUE(owner->IsHaveExecuteAction());
    EXPECT_EQ(std::any_cast<BattleUnitObjectData*>(owner->mCurAction->parameters.at("TargetEnemy")), second);
}

TEST_F(BattleCommonAITest, FinishesTheRoadStepBeforeAttacking) {
    BattleUnitObjectData* owner = Attacker(3);
    Fighter(AiCamp::ENEMY, {0, 2, 0}, 2, 0);
    owner->mIsFinishRoadMove = false;
    // At speed 1 an update of 0.1 s covers 0.1, so the first one ends short of 0.15. The second
    // would reach 0.2 but stops exactly on the target. It also uses up that frame, which is why
    // the attack starts only in the third.
    owner->mCurRoadMoveTarget = {0.15f, 0, 0};
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    EXPECT_FALSE(owner->IsHaveExecuteAction());
    EXPECT_FALSE(owner->mIsFinishRoadMove);
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    EXPECT_TRUE(owner->mIsFinishRoadMove);
    EXPECT_FLOAT_EQ(owner->mPos.x, 0.15f);
    EXPECT_FALSE(owner->IsHaveExecuteAction());
    owner->mBattleBaseAI->BattleUpdate(0.1f);
    EXPECT_TRUE(owner->IsHaveExecuteAction());
}

TEST_F(BattleCommonAITest, WithoutTargetsWalksToTheNearestEnemyOrStraightAhead) {
    BattleUnitObjectData* player = Fighter(AiCamp::PLAYER, {}, 2, 0);
    BattleUnitObjectData* enemy = Fighter(AiCamp::ENEMY, {0, 5, 0}, 2, 0);
    // Neither is attackable: players walk up, the others down.
    player->mIsHide = true;
    enemy->mIsHide = true;
    player->mBattleBaseAI->BattleUpdate(1);
    enemy->mBattleBaseAI->BattleUpdate(1);
    // Speed 1 for 1 s moves each unit by 1 along y: the player from 0 to 1, the enemy from 5 to 4.
    EXPECT_NEAR(player->mPos.y, 1, 1e-4);
    EXPECT_NEAR(enemy->mPos.y, 4, 1e-4);

    // An enemy too many columns away is never locked on to, but it is walked to.
    mWorld.mList.clear();
    BattleUnitObjectData* walker = Fighter(AiCamp::PLAYER, {}, 0, 0);
    // 1000 columns give a score of 100000, which is never chosen. Walking goes by position
    // instead, and the enemy is only 3 away along x.
    Fighter(AiCamp::ENEMY, {3, 0, 0}, 1000, 0);
    walker->mBattleBaseAI->BattleUpdate(1);
    EXPECT_EQ(walker->mCurLockOnTarget, nullptr);
    EXPECT_NEAR(walker->mPos.x, 1, 1e-4);
}

TEST_F(BattleCommonAITest, DuellistsNeverMoveAndWaitWithoutATarget) {
    StartDuel();
    // The reach of 0.5 is far below the distance of 4 to the enemy placed later, yet the attack
    // starts once it is ready: in a duel the range does not hold it back.
    BattleUnitObjectData* owner = Attacker(0.5f);
    owner->mBattleBaseAI->BattleUpdate(1);
    EXPECT_EQ(owner->mPos.y, 0);
    BattleUnitObjectData* enemy = Fighter(AiCamp::ENEMY, {0, 4, 0}, 2, 0);
    owner->mBaseAttackSkill->mCooldownTime = 1;
    owner->mBattleBaseAI->BattleUpdate(1);
    EXPECT_EQ(owner->mCurLockOnTarget, enemy);
    EXPECT_FALSE(owner->IsHaveExecuteAction());
    owner->mBaseAttackSkill->mCooldownTime = 0;
    owner->mBattleBaseAI->BattleUpdate(1);
    EXPECT_TRUE(owner->IsHaveExecuteAction());
    EXPECT_EQ(owner->mPos.y, 0);
}

TEST_F(BattleCommonAITest, TheBaseFighterFacesTheCentreAndTheFarmAiDoesNothing) {
    BattleUnitObjectData* owner = Attacker(2, {1, 0, 0});
    BattleBaseAI base(owner);
    base.BattleUpdate(0.1f);
    ASSERT_TRUE(owner->IsHaveExecuteAction());
    // There is no enemy here, so the direction points from {1, 0, 0} to the origin, which is 180
    // degrees.
    EXPECT_FLOAT_EQ(std::any_cast<float>(owner->mCurAction->parameters.at("MoveDir")),
                    BattleBaseObjectData::GetMoveAngle(owner->mPos, {}));
    // The base attack is not in the AI's own skill list, so an empty list gives null even though
    // that attack exists.
    EXPECT_EQ(base.GetCanUseSkill(), nullptr);
    base.AiSkillList().push_back(owner->mBaseAttackSkill);
    EXPECT_EQ(base.GetCanUseSkill(), owner->mBaseAttackSkill);

    BattleMantisAI farm(owner);
    const engine::Vector3 before = owner->mPos;
    farm.BattleUpdate(1);
    EXPECT_EQ(owner->mPos.x, before.x);
}

}  // namespace
