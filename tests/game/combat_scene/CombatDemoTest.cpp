/*
 * Plays the real combat demo scene from a fixed random seed and checks whole rounds: their end,
 * replay, pause, reset and clean-up. SetUp loads the scene, RunUntil steps frames until a
 * condition holds, and the static helpers take snapshots of units, bullets and damage numbers from
 * the live BattleContext. Buttons are pressed through the UI driver as a player would. Context and
 * Driver go through the scene's singletons, so they can be used just while that scene is loaded.
 */
#include "combat_framework/demo/CombatDemoScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <vector>

#include "boot/GameScenes.h"
#include "combat_framework/AttackComponent.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/BuffAbilityEntity.h"
#include "combat_framework/BulletBase.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/demo/CombatDemoDriver.h"
#include "combat_framework/demo/CombatDemoFloatingText.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "skill_assets/combat/UnitDataObject.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace {

using Vorn::Combat::BattleContext;
using Vorn::Combat::UnitEntity;

constexpr float kDemoFrame = 1.0f / 60;

class CombatDemoTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        // The seed is set before the scene loads, so random draws made while it is being built
        // repeat as well.
        engine::Random::Instance().Seed(7);
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(CombatDemoScene::kSceneName));
    }
    static BattleContext& Context() { return *BattleContext::Instance; }
    static Vorn::Combat::CombatDemoDriver& Driver() { return *Vorn::Combat::CombatDemoDriver::Instance(); }
    static engine::GameObject* Canvas() { return engine::World::Instance().Find("Canvas"); }
    // Frames until the condition holds, at most the given seconds; false when it never did.
    template <typename F>
    bool RunUntil(F done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / kDemoFrame); ++frame) {
            if (done()) return true;
            Step(1, kDemoFrame);
        }
        return done();
    }
    // Returns a copy, SelfTeam first, so callers can walk it while the battle changes its own
    // lists.
    static std::vector<UnitEntity*> Units() {
        std::vector<UnitEntity*> units = Context().mSelfTeamList;
        units.insert(units.end(), Context().mEnemyTeamList.begin(), Context().mEnemyTeamList.end());
        return units;
    }
    // Places, hit points, attack and skill cool-downs and buff life times of every unit.
    static std::vector<float> Clocks() {
        std::vector<float> clocks;
        for (UnitEntity* unit : Units()) {
            clocks.push_back(unit->mPosition().x);
            clocks.push_back(unit->mPosition().y);
            clocks.push_back(
                static_cast<float>(unit->mAttributeComponent->Get(Vorn::Combat::AttributeType::Hp)));
            clocks.push_back(unit->mAttackComponent->mAttackIntervalTime);
            for (auto* skill : unit->mSkillList) clocks.push_back(skill->mCooldownTime);
            for (auto* buff : unit->mBuffList) clocks.push_back(buff->mLifeTime);
        }
        return clocks;
    }
    // The damage numbers shown now (the read-outs whose text is a number).
    static int DamageNumbers() {
        std::vector<Vorn::Combat::CombatDemoFloatingText*> shown;
        Context().mBattleRoot->GetComponentsInChildren(shown);
        int numbers = 0;
        for (auto* readOut : shown) {
            const auto* text = readOut->GetGameObject()->GetComponentInChildren<engine::Text>();
            // Counts a read-out when its first character is a digit, so words are left out. The
            // cast is needed because bytes of Chinese text can be negative as plain char, which
            // isdigit must not be given.
            numbers += text && !text->text.empty() && std::isdigit(static_cast<unsigned char>(text->text[0]));
        }
        return numbers;
    }
    // Returns null when no enemy is in the wanted state, so callers check the result before using
    // it.
    static UnitEntity* FirstEnemy(bool immune) {
        for (UnitEntity* unit : Context().mEnemyTeamList)
            if (unit->mIsImmuneDamage() == immune) return unit;
        return nullptr;
    }
    static int Hp(const UnitEntity* unit) {
        return unit->mAttributeComponent->Get(Vorn::Combat::AttributeType::Hp);
    }
    static std::vector<engine::Vector3> BulletPositions() {
        std::vector<Vorn::Combat::BulletBase*> bullets;
        Context().mBattleRoot->GetComponentsInChildren(bullets);
        std::vector<engine::Vector3> positions;
        for (auto* bullet : bullets) positions.push_back(bullet->GetGameObject()->GetWorldPosition());
        return positions;
    }

    // The driver is given this test's frame step, so input goes through frames of the same length
    // as the rest.
    testing_support::UiDriver ui{[this] { Step(1, kDemoFrame); }};
};

TEST_F(CombatDemoTest, RoundEndsInARealWinOrLossOnTheSeed) {
    // The round does not run from the first frame, so tests wait for it before they look at the
    // battle.
    ASSERT_TRUE(RunUntil([] { return Context().mIsRunning(); }, 5));
    EXPECT_EQ(Context().mSelfTeamList.size(), 4u);
    EXPECT_EQ(Context().mEnemyTeamList.size(), 4u);
    EXPECT_NE(Context().mPlayerUnit, nullptr);
    EXPECT_EQ(Driver().mStatusLabel->text, "战斗中");
    EXPECT_EQ(Driver().mRoundLabel->text, "第1回合");
    ASSERT_TRUE(RunUntil([] { return Driver().mIsRoundOver; }, 60));
    // Which side wins is left open; the draw is ruled out a few lines below.
    EXPECT_TRUE(LogContains("第1回合结束：胜利") || LogContains("第1回合结束：失败"));
    // The battle time has to fall between 20 and 40, which catches a round that is over almost at
    // once or drags on.
    EXPECT_GE(Driver().mBattleTime, 20);
    EXPECT_LE(Driver().mBattleTime, 40);
    EXPECT_FALSE(LogContains("平局"));
    for (const auto& line : mLog) EXPECT_LT(line.level, engine::Log::Level::Error) << line.text;
    // Looks for round 2 already running, so the change to the next round must happen without any
    // button.
    ASSERT_TRUE(RunUntil([] { return Driver().mRound == 2 && Context().mIsRunning(); }, 6))
        << "the next round";
}

// The end of the first round on a seed: who is left, with what, and when.
std::vector<float> DemoRoundEnd(const std::function<void()>& restart) {
    restart();
    // The cap of 3600 frames is 60 seconds at this frame length, so a round that never ends cannot
    // hang the test.
    for (int frame = 0; frame < 3600 && !Vorn::Combat::CombatDemoDriver::Instance()->mIsRoundOver; ++frame)
        engine::World::Instance().Step(kDemoFrame);
    std::vector<float> state{Vorn::Combat::CombatDemoDriver::Instance()->mBattleTime};
    for (auto* team : {&BattleContext::Instance->mSelfTeamList, &BattleContext::Instance->mEnemyTeamList})
        for (UnitEntity* unit : *team) {
            state.push_back(
                static_cast<float>(unit->mAttributeComponent->Get(Vorn::Combat::AttributeType::Hp)));
            state.push_back(unit->mPosition().x);
        }
    return state;
}

TEST_F(CombatDemoTest, SameSeedReplaysTheSameRound) {
    // Throws away the world that SetUp loaded and builds it again in the same order: assets,
    // scenes, seed, scene. Both runs go through it, so they start from the same state. It returns
    // nothing, which ASSERT_TRUE requires of the function it stands in.
    const auto restart = [] {
        engine::ResetAll();
        engine::World::ResetInstance();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        engine::Random::Instance().Seed(7);
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(CombatDemoScene::kSceneName));
    };
    const std::vector<float> first = DemoRoundEnd(restart);
    // The floats are compared for exact equality: a replay must give the same numbers, not merely
    // close ones.
    EXPECT_EQ(DemoRoundEnd(restart), first);
    // The battle time is always the first entry, so a longer list means that at least one unit
    // survived.
    EXPECT_GT(first.size(), 1u) << "a side is left standing";
}

// Held longer than the slowest bullet (an orb, 5 units a second) takes to cross the field between
// the walls, so every arrow and orb in flight at the pause would have landed.
constexpr float kPauseHold = 2 * Vorn::Combat::CombatDemoDriver::kWallX / 5 + 0.5f;

TEST_F(CombatDemoTest, PauseHoldsTheWholeBattleBulletsInFlightIncluded) {
    ASSERT_TRUE(RunUntil([] { return Context().mIsRunning(); }, 5));
    // Two bullets must be in the air before the pause, or the check that they hold still would
    // compare empty lists.
    ASSERT_TRUE(RunUntil([] { return BulletPositions().size() >= 2; }, 20));
    ASSERT_TRUE(ui.Press(Canvas(), "Pause"));
    EXPECT_EQ(Context().mGameStatus, Vorn::Combat::BattleStatus::Pasue);
    EXPECT_EQ(Driver().mStatusLabel->text, "已暂停");
    // The snapshots are taken after the button press, so frames spent on the press itself do not
    // count as movement.
    const std::vector<float> clocks = Clocks();
    const std::vector<engine::Vector3> bullets = BulletPositions();
    const size_t standing = Units().size();
    Step(static_cast<int>(kPauseHold / kDemoFrame), kDemoFrame);
    EXPECT_EQ(Clocks(), clocks) << "no unit moved, lost hit points or counted down";
    EXPECT_EQ(BulletPositions(), bullets) << "bullets in flight hold still";
    EXPECT_EQ(Units().size(), standing) << "nobody fell";
    // The read-outs keep running while the battle is held, so older numbers fade during the wait.
    // Any number still shown would come from a hit made in the pause.
    EXPECT_EQ(DamageNumbers(), 0) << "no hit landed (the numbers of earlier hits have gone)";
    ASSERT_TRUE(ui.Press(Canvas(), "Resume"));
    EXPECT_TRUE(Context().mIsRunning());
    EXPECT_EQ(Driver().mStatusLabel->text, "战斗中");
    EXPECT_TRUE(RunUntil([&bullets] { return BulletPositions() != bullets; }, 0.5f)) << "they fly on";
}

// Hit points that reach 0 while the battle is paused (by whatever reaches a unit then) fell the
// unit as soon as the battle runs again; a unit so knocked down, or an immune one, takes no number.
TEST_F(CombatDemoTest, AUnitKnockedToZeroWhilePausedFallsWhenTheBattleResumes) {
    ASSERT_TRUE(RunUntil([] { return Context().mIsRunning(); }, 5));
    // Half a second of battle at 60 frames a second.
    Step(30, kDemoFrame);
    ASSERT_TRUE(ui.Press(Canvas(), "Pause"));
    UnitEntity* victim = FirstEnemy(false);
    ASSERT_NE(victim, nullptr);
    // Takes away exactly what is left, so the unit stands at 0 without a hit having done it.
    victim->mAttributeComponent->AddHP(-Hp(victim));
    ASSERT_EQ(Hp(victim), 0);
    UnitEntity* attacker = Context().mSelfTeamList.front();
    // These hits go straight to the driver, past the pause, and must show no number because the
    // unit is already at 0.
    for (int hit = 0; hit < 5; ++hit) Driver().ApplyHit(attacker, victim, false);
    EXPECT_EQ(DamageNumbers(), 0);
    Step(60, kDemoFrame);
    // A reference and not a copy, so the search after the resume sees the unit leave the list.
    const auto& enemies = Context().mEnemyTeamList;
    EXPECT_NE(std::find(enemies.begin(), enemies.end(), victim), enemies.end())
        << "nothing falls while paused";
    ASSERT_TRUE(ui.Press(Canvas(), "Resume"));
    // A tenth of a second is about six frames, so the fall has to follow almost at once.
    EXPECT_TRUE(
        RunUntil([&] { return std::find(enemies.begin(), enemies.end(), victim) == enemies.end(); }, 0.1f));
    EXPECT_TRUE(LogContains("单位离场:" + victim->mUnitDataObject->Name));
    for (UnitEntity* unit : Units()) EXPECT_GT(Hp(unit), 0) << "no unit at 0 hit points fights on";
}

// The enemy larva starts under its guard, immune to damage: hits on it show no damage number.
TEST_F(CombatDemoTest, NoDamageNumberRisesOverAnImmuneUnit) {
    ASSERT_TRUE(RunUntil([] { return Context().mIsRunning(); }, 5));
    UnitEntity* guarded = FirstEnemy(true);
    UnitEntity* open = FirstEnemy(false);
    ASSERT_NE(guarded, nullptr);
    ASSERT_NE(open, nullptr);
    UnitEntity* attacker = Context().mSelfTeamList.front();
    // The battle is already running, so numbers may be on screen. No frame is stepped from here
    // on, so none can fade and the count changes through the hits below alone.
    const int before = DamageNumbers();
    const int hp = Hp(guarded);
    for (int hit = 0; hit < 10; ++hit) Driver().ApplyHit(attacker, guarded, false);
    EXPECT_EQ(Hp(guarded), hp);
    EXPECT_EQ(DamageNumbers(), before);
    // The same ten hits on an unguarded enemy show that the missing numbers above come from the
    // immunity and not from ApplyHit.
    for (int hit = 0; hit < 10; ++hit) Driver().ApplyHit(attacker, open, false);
    EXPECT_GT(DamageNumbers(), before) << "an open unit shows its damage";
}

TEST_F(CombatDemoTest, ResetRebuildsBothTeams) {
    // Waits for at least one of the eight units to fall, so that the reset has something to
    // rebuild.
    ASSERT_TRUE(
        RunUntil([] { return Context().mSelfTeamList.size() + Context().mEnemyTeamList.size() < 8; }, 40));
    Step(1, kDemoFrame);  // the demo's buttons on screen
    ASSERT_TRUE(ui.Press(Canvas(), "Reset"));
    // The reset does not start the battle in the same moment; the teams are checked once it runs
    // again.
    EXPECT_FALSE(Context().mIsRunning());
    ASSERT_TRUE(RunUntil([] { return Context().mIsRunning(); }, 2));
    EXPECT_EQ(Context().mSelfTeamList.size(), 4u);
    EXPECT_EQ(Context().mEnemyTeamList.size(), 4u);
    // RunUntil stops as soon as the battle runs, before the new units have had time to fight, so
    // full hit points can be expected.
    for (UnitEntity* unit : Units())
        EXPECT_EQ(unit->mAttributeComponent->Get(Vorn::Combat::AttributeType::Hp),
                  unit->mAttributeComponent->Get(Vorn::Combat::AttributeType::MaxHP));
}

TEST_F(CombatDemoTest, LeavingTheSceneFreesEveryEntity) {
    // Leaves while a bullet is in flight, so the scene is torn down in the middle of a fight.
    ASSERT_TRUE(RunUntil([] { return BulletPositions().size() >= 1; }, 20));
    // The two teams make eight entities, so a higher count shows that others, such as the
    // bullet's, are alive too.
    EXPECT_GT(Vorn::Combat::MasterEntity::LiveEntityCount(), 8);
    ASSERT_TRUE(engine::World::Instance().LoadScene("WidgetDemo"));
    // Gives the scene change two frames to take effect before the old objects are looked for.
    Step(2, kDemoFrame);
    // The three singletons are read directly here, because Context and Driver would dereference
    // null.
    EXPECT_EQ(Vorn::Combat::MasterEntity::Instance, nullptr);
    EXPECT_EQ(BattleContext::Instance, nullptr);
    EXPECT_EQ(Vorn::Combat::CombatDemoDriver::Instance(), nullptr);
}

}  // namespace
