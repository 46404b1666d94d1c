/*
 * Drives StartSuperSkill on a hero in a test battle world and checks when the cast goes through
 * and what it leaves behind. SetUp gives the hero an ace and a lock-on target, so a plain call
 * succeeds, and the refusal cases each take one condition away. The ace's cooldown is the shared
 * evidence: 0 while it is ready, the skill's ColdTime after a cast. The last two tests leave the
 * decision to BattleUpdate instead of calling the cast directly.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "BattleEventsFixture.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleHeroObjectData.h"
#include "model/RunningManager.h"

namespace {

using Camp = BattleObjectCampType;

// A hero with a ready 12 s ace that plays its own sound, its lock-on target up and to the left.
class SuperSkillTest : public BattleEventsFixture {
  protected:
    void SetUp() override {
        BattleEventsFixture::SetUp();
        PutSkill("AceUse", SkillJson("AceUse", R"("ColdTime": 12, "mSkillAudioClip": "Sound/GetGold.mp3")"));
        mHero = Hero("H1001");
        mHero->mCurLockOnTarget->SetPos({-3, 1, 0});
        ASSERT_TRUE(mHero->AddSuperSkillById("AceUse"));
    }
    // Needs an ace that was ready beforehand. Any cooldown other than 0 counts as a cast, so it
    // does not matter if an update has already taken time off the 12 s.
    bool Used() const { return mHero->mAceSkill->mCooldownTime != 0; }

    BattleUnitObjectData* mHero = nullptr;
};

TEST_F(SuperSkillTest, AReadyAceBecomesTheCurrentActionAimedAtTheTargetWithItsSoundsAndBurst) {
    // old looks at the replaced action after ownership has moved into the hero. Reading it after
    // the cast relies on the hero keeping that action alive until then.
    auto previous = std::make_unique<BattleExecution>();
    BattleExecution* old = previous.get();
    mHero->StartNewAction(std::move(previous));
    // Facing right first lets the later LEFT check prove that the cast turned the hero.
    mHero->mCurDirection = BattleObjectDirectionType::RIGHT;
    mHero->StartSuperSkill();

    EXPECT_FLOAT_EQ(mHero->mAceSkill->mCooldownTime, 12);
    EXPECT_TRUE(old->IsFinish());
    ASSERT_TRUE(mHero->mCurAction);
    EXPECT_NE(mHero->mCurAction.get(), old);
    EXPECT_FALSE(mHero->mCurAction->IsFinish());
    EXPECT_EQ(mHero->mCurAction->mCreater, mHero);
    // any_cast throws unless the type matches exactly: MoveDir has to be stored as a float and
    // TargetEnemy as a plain BattleUnitObjectData*.
    const ExecutionParameters& parameters = mHero->mCurAction->parameters;
    // From (0, -2) to (-3, 1): up and to the left.
    EXPECT_FLOAT_EQ(std::any_cast<float>(parameters.at("MoveDir")), 135);
    EXPECT_EQ(std::any_cast<BattleUnitObjectData*>(parameters.at("TargetEnemy")), mHero->mCurLockOnTarget);
    EXPECT_EQ(mHero->CurDirection(), BattleObjectDirectionType::LEFT);
    // The current action is not started by its starter; it is not in the running list either.
    EXPECT_TRUE(mHero->mBattleExecutionList.empty());

    EXPECT_EQ(Played(BattleUnitObjectData::kSuperSkillSound), 1);
    EXPECT_EQ(Played("Sound/GetGold.mp3"), 1);
    ASSERT_EQ(mWorld.mEffects.size(), 1u);
    const BattleEffectSpawn& burst = mWorld.mEffects[0];
    EXPECT_EQ(burst.res, BattleUnitObjectData::kSuperSkillEffect);
    EXPECT_FLOAT_EQ(burst.pos.x, 0);
    EXPECT_FLOAT_EQ(burst.pos.y, -2);
    EXPECT_FLOAT_EQ(burst.pos.z, 0);
    EXPECT_FLOAT_EQ(burst.angle, 0);
    EXPECT_FLOAT_EQ(burst.scale, 1);
    EXPECT_EQ(burst.band, BattleObjectHierarchyType::DEFAULT);
}

TEST_F(SuperSkillTest, NothingHappensWhenTheBattleIsOverTheAceIsNotReadyOrThereIsNoTarget) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"game over", [this] { mWorld.mGameOver = true; }},
        {"0.2 s left", [this] { mHero->mAceSkill->mCooldownTime = 0.2f; }},
        {"below 0", [this] { mHero->mAceSkill->mCooldownTime = -0.1f; }},
        {"no target", [this] { mHero->mCurLockOnTarget = nullptr; }},
        {"no ace", [this] { mHero->mAceSkill = nullptr; }},
    };
    // Both pointers are saved because two cases null the hero's fields; ace also keeps the
    // cooldown readable once the hero has lost it.
    BattleSkillData* ace = mHero->mAceSkill;
    BattleUnitObjectData* target = mHero->mCurLockOnTarget;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float left = ace->mCooldownTime;
        c.arrange();
        const float arranged = ace->mCooldownTime;
        mHero->StartSuperSkill();
        EXPECT_FLOAT_EQ(ace->mCooldownTime, arranged);
        EXPECT_FALSE(mHero->mCurAction);
        EXPECT_TRUE(mAudio->SoundsPlayed().empty());
        EXPECT_TRUE(mWorld.mEffects.empty());
        mWorld.mGameOver = false;
        ace->mCooldownTime = left;
        mHero->mCurLockOnTarget = target;
        mHero->mAceSkill = ace;
    }
}

TEST_F(SuperSkillTest, InADuelTheDuelsGameOverFlagAndSceneServe) {
    EventsBattleWorld duel;
    BattleWorld::Bind(BattleWorld::Slot::Duel, &duel);
    engine::World::Instance().GetActiveScene().CreateObject("Running")->AddComponent<RunningManager>();
    RunningManager::Instance()->IsPkFight = true;
    duel.mGameOver = true;
    // The two flags are opposite in each call: first the duel is over and the fixture's battle is
    // not, then the reverse. A cast that read the wrong world would give the opposite results.
    mHero->StartSuperSkill();
    EXPECT_FALSE(Used());
    duel.mGameOver = false;
    mWorld.mGameOver = true;
    mHero->StartSuperSkill();
    EXPECT_TRUE(Used());
    EXPECT_EQ(duel.mEffects.size(), 1u);
    EXPECT_TRUE(mWorld.mEffects.empty());
}

TEST_F(SuperSkillTest, TheUnitsOwnStepCastsItUnderAutoFightAndForEnemiesOnly) {
    struct Case {
        Camp camp;
        bool autoFight;
        bool used;
    };
    const Case cases[] = {
        {Camp::PLAYER, false, false}, {Camp::PLAYER, true, true}, {Camp::ENEMY, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.camp) * 10 + c.autoFight);
        // A cast in the previous case leaves a cooldown and a current action behind, so both are
        // cleared to start from a ready hero.
        mHero->mAceSkill->mCooldownTime = 0;
        mHero->mCurAction.reset();
        mHero->mCampType = c.camp;
        mHero->mCurLockOnTarget->mCampType = BattleWorld::GetEnemyCampType(c.camp);
        mWorld.mAutoFight = c.autoFight;
        mHero->BattleUpdate(0.1f);
        EXPECT_EQ(Used(), c.used);
    }
}

// Enemy camp and auto fight are both set, and the test above shows that either is enough for the
// fixture's hero. The cooldown staying at 0 therefore comes from BattleHeroObjectData, even with
// its base type set to UNIT.
TEST_F(SuperSkillTest, AHeroUnitsOwnStepNeverCastsIt) {
    auto hero = std::make_unique<BattleHeroObjectData>();
    hero->Init();
    hero->mBaseType = BattleBaseObjectType::UNIT;
    hero->mCampType = Camp::ENEMY;
    BattleHeroObjectData* unit = mWorld.AddObject(std::move(hero));
    unit->mCurLockOnTarget = mHero;
    ASSERT_TRUE(unit->AddSuperSkillById("AceUse"));
    mWorld.mAutoFight = true;
    unit->BattleUpdate(0.1f);
    EXPECT_FLOAT_EQ(unit->mAceSkill->mCooldownTime, 0);
}

}  // namespace
