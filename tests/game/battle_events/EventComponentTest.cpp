/*
 * Checks how a unit's skills answer battle events: which skills fire, with what chance or count,
 * and what parameters they receive. Skill assets are written as JSON with a trigger type and added
 * to a unit, then events are raised on its event component or come from a real attack or death. A
 * firing is seen in two places, a new entry in the unit's execution list and a started cool-down.
 * The battle's random source can be scripted, which lets a test fix the draws and count them.
 */
#include "battle/units/EventComponent.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "BattleEventsFixture.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleHurtData.h"
#include "skill_assets/AttributeType.h"

namespace {

using E = EventTriggerBaseType;
using Camp = BattleObjectCampType;

// Units whose skills fire on events; a fired skill shows as a new running execution and a
// cool-down of 5 s (counted skills cool down for 0 s so that they stay ready).
class EventComponentTest : public BattleEventsFixture {
  protected:
    void SetUp() override {
        BattleEventsFixture::SetUp();
        mUnit = mWorld.AddUnit(Camp::PLAYER, {0, 0, 0});
    }
    // Caches the asset before adding it, since AddSkillById looks it up by id. The default
    // cool-down of 5 s blocks a second firing, so tests that fire repeatedly pass their own rules
    // with ColdTime 0.
    BattleSkillData* Skill(BattleUnitObjectData* unit, const std::string& id, E trigger, int chance,
                           const std::string& more = R"("ColdTime": 5)") {
        PutSkill(id, SkillJson(id, R"("TriggerType": )" + std::to_string(static_cast<int>(trigger)) +
                                       R"(, "TriggerProbability": )" + std::to_string(chance) + ", " + more));
        BattleSkillData* skill = unit->AddSkillById(id, 2);
        EXPECT_TRUE(skill) << id;
        return skill;
    }
    void Fire(E type, ExecutionParameters parameters = {}) { Fire(mUnit, type, std::move(parameters)); }
    static void Fire(BattleUnitObjectData* unit, E type, ExecutionParameters parameters = {}) {
        // The bag is moved into a local TriggerData, so the component may add to it without
        // touching the caller's values.
        TriggerData data(std::move(parameters));
        unit->mEventComponent->TriggerEvent(type, data);
    }
    // Executions stay listed while no engine step runs, so the size counts firings.
    size_t Started() const { return mUnit->mBattleExecutionList.size(); }
    const ExecutionParameters& StartedParameters(size_t i) const {
        return mUnit->mBattleExecutionList.at(i)->parameters;
    }

    BattleUnitObjectData* mUnit = nullptr;
};

TEST_F(EventComponentTest, TheChanceIsDrawnFromOneTo9999AndFiresBelowIt) {
    struct Case {
        int chance;
        std::optional<int> draw;  // none: no draw is taken
        bool fires;
    };
    // Chances 0 and 10000 fire without a draw. Otherwise the skill fires when draw < chance: 4999
    // fires at 5000 and 5000 does not. Values out of range follow the same comparison, so 20000
    // beats even the highest draw and -1 loses to the lowest.
    const Case cases[] = {
        {0, std::nullopt, true}, {10000, std::nullopt, true}, {1, 1, false},
        {9999, 9998, true},      {9999, 9999, false},         {5000, 4999, true},
        {5000, 5000, false},     {20000, 9999, true},         {-1, 1, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chance);
        BattleSkillData* skill = Skill(mUnit, "Chance" + std::to_string(n++), E::OnHurt, c.chance);
        mWorld.BattleRandom().ClearScript();
        // The marker is next only when exactly the expected draws were taken.
        if (c.draw)
            mWorld.BattleRandom().Script({static_cast<double>(*c.draw), -7});
        else
            mWorld.BattleRandom().Script({-7});
        // Earlier cases leave their executions in the list, so only the difference counts.
        const size_t before = Started();
        Fire(E::OnHurt);
        EXPECT_EQ(Started() - before, c.fires ? 1u : 0u);
        EXPECT_FLOAT_EQ(skill->mCooldownTime, c.fires ? 5 : 0);
        // Reads the next scripted value. A draw too many would already have used up the -7, and a
        // missing draw would leave the case's own number in front of it.
        EXPECT_EQ(mWorld.RandomRange(0, 100000), -7);
        // Retires this case's skill; otherwise it could answer the next case's event and take a
        // draw of its own.
        skill->mTriggerType = E::None;
    }
}

TEST_F(EventComponentTest, ChanceOneNeverFiresOnTheBattlesOwnDraws) {
    BattleSkillData* skill = Skill(mUnit, "One", E::OnHurt, 1, R"("ColdTime": 0)");
    // The lowest draw is 1, and 1 < 1 is false, so a chance of 1 can never succeed. The many tries
    // would expose a draw that started at 0.
    for (int i = 0; i < 20000; ++i) Fire(E::OnHurt);
    EXPECT_EQ(Started(), 0u);
    skill->mTriggerProbability = 9999;
    for (int i = 0; i < 2000; ++i) Fire(E::OnHurt);
    // At 9999 only a draw of 9999 fails, about one in ten thousand. The bound allows up to nine
    // misses in 2000 events.
    EXPECT_GT(Started(), 1990u);
}

TEST_F(EventComponentTest, CountedTriggersFireOnEveryNthMatchingEventAndCarryTheRemainder) {
    struct Case {
        const char* count;
        std::vector<int> firings;
    };
    // A count of 2.5 is reached at 2.5, 5 and 7.5 events, so whole events fire at 3, 5 and 8.
    // Dropping the remainder would give 3, 6 and 9 instead.
    const Case cases[] = {{"3", {3, 6, 9}}, {"2.5", {3, 5, 8}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Both cases listen to the same event, so the previous skill has to go or it would fire
        // alongside the new one.
        mUnit->mBattleSkillDataList.clear();
        mUnit->mBattleExecutionList.clear();
        Skill(mUnit, std::string("Count") + c.count, E::Attack, 10000,
              std::string(R"("ColdTime": 0, "mIsNeedTriggerCount": true, "mTriggerCountValue": )") + c.count);
        std::vector<int> firings;
        for (int event = 1; event <= 9; ++event) {
            const size_t before = Started();
            Fire(E::Attack);
            if (Started() > before) firings.push_back(event);
        }
        EXPECT_EQ(firings, c.firings);
    }
}

TEST_F(EventComponentTest, ACoolingSkillIgnoresItsEventsAlsoForItsCounter) {
    BattleSkillData* skill = Skill(mUnit, "Cooling", E::OnHurt, 10000,
                                   R"("ColdTime": 5, "mIsNeedTriggerCount": true, "mTriggerCountValue": 2)");
    // Any time left, however little, counts as cooling. Four events would otherwise fill a count
    // of 2 twice, yet the counter must keep its starting value.
    skill->mCooldownTime = 0.01f;
    for (int i = 0; i < 4; ++i) Fire(E::OnHurt);
    EXPECT_EQ(Started(), 0u);
    EXPECT_FLOAT_EQ(skill->mCountValue, 2);
    Fire(E::Kill);
    EXPECT_EQ(Started(), 0u);
}

TEST_F(EventComponentTest, SkillsOfOneEventShareItsBagWhichGetsTheDirectionAndTargetOfTheLockOn) {
    BattleUnitObjectData* target = mWorld.AddUnit(Camp::ENEMY, {0, 3, 0});
    mUnit->mCurLockOnTarget = target;
    Skill(mUnit, "HurtA", E::OnHurt, 10000);
    Skill(mUnit, "HurtB", E::OnHurt, 10000);
    Fire(E::OnHurt);
    ASSERT_EQ(Started(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        // The target stands straight above the unit, (0, 3) from (0, 0), so the direction is 90
        // degrees.
        EXPECT_FLOAT_EQ(std::any_cast<float>(StartedParameters(i).at("MoveDir")), 90);
        EXPECT_EQ(std::any_cast<BattleUnitObjectData*>(StartedParameters(i).at("TargetEnemy")), target);
        EXPECT_EQ(mUnit->mBattleExecutionList[i]->mCreater, mUnit);
    }
    // What the event brought stays: a kill names the killed unit, the direction is still added.
    BattleUnitObjectData* killed = mWorld.AddUnit(Camp::ENEMY, {-3, 0, 0});
    Skill(mUnit, "OnKill", E::Kill, 10000);
    Fire(E::Kill, {{"TargetEnemy", killed}});
    ASSERT_EQ(Started(), 3u);
    EXPECT_EQ(std::any_cast<BattleUnitObjectData*>(StartedParameters(2).at("TargetEnemy")), killed);
    // The killed unit stands to the left, which would give 180. Getting 90 shows that the
    // direction still comes from the lock-on target.
    EXPECT_FLOAT_EQ(std::any_cast<float>(StartedParameters(2).at("MoveDir")), 90);
}

TEST_F(EventComponentTest, WithoutALockOnTargetASkillFiresWithOnlyWhatTheEventBrought) {
    Skill(mUnit, "Blind", E::OnHurt, 10000);
    Skill(mUnit, "BlindKill", E::Kill, 10000);
    // The unit was added without a lock-on target, so there is nothing to derive a direction or
    // target from. The bag stays empty here and holds just the killed unit below.
    Fire(E::OnHurt);
    BattleUnitObjectData* killed = mWorld.AddUnit(Camp::ENEMY);
    Fire(E::Kill, {{"TargetEnemy", killed}});
    ASSERT_EQ(Started(), 2u);
    EXPECT_TRUE(StartedParameters(0).empty());
    EXPECT_EQ(StartedParameters(1).size(), 1u);
    EXPECT_TRUE(StartedParameters(1).contains("TargetEnemy"));
}

TEST_F(EventComponentTest, AFiredSkillIsLoggedWithItsNameAndLevel) {
    Skill(mUnit, "Named", E::BattleStart, 10000);
    Fire(E::BattleStart);
    EXPECT_TRUE(LogContains("触发技能：技能Named|Lv:2"));
}

// Adds a Kill skill to its owner while the first Kill skill is being started.
class GrowingEventComponent : public EventComponent {
  public:
    using EventComponent::EventComponent;
    void TriggerSkill(BattleSkillData& skill, TriggerData& data) override {
        // The base call comes first, so the skill reference is used up before the list grows. The
        // exchange empties mAdd before running it; firing the added skill comes through here again
        // and would otherwise add another.
        EventComponent::TriggerSkill(skill, data);
        if (mAdd) std::exchange(mAdd, nullptr)();
    }
    std::function<void()> mAdd;
};

TEST_F(EventComponentTest, ASkillAddedWhileTheListIsWalkedFiresInTheSamePass) {
    auto growing = std::make_unique<GrowingEventComponent>(mUnit);
    growing->mAdd = [this] { Skill(mUnit, "KillLate", E::Kill, 10000); };
    mUnit->mEventComponent = std::move(growing);
    Skill(mUnit, "KillEarly", E::Kill, 10000);
    Fire(E::Kill);
    EXPECT_EQ(Started(), 2u);
    // The late skill's own cool-down shows that it was the second firing, not the early skill
    // firing twice.
    EXPECT_FLOAT_EQ(mUnit->GetSkillDataById("KillLate")->mCooldownTime, 5);
}

TEST_F(EventComponentTest, ABaseAttackFiresTheAttackersAttackSkillsBeforeItStarts) {
    PutSkill("Swing", SkillJson("Swing", R"("ColdTime": 2)"));
    ASSERT_TRUE(mUnit->AddBaseAttackSkillById("Swing"));
    Skill(mUnit, "Echo", E::Attack, 10000);
    mUnit->StartBaseAttack({});
    // The one listed execution is the Echo skill's. The swing itself is found in mCurAction and in
    // its running cool-down.
    EXPECT_EQ(Started(), 1u);
    ASSERT_TRUE(mUnit->mCurAction);
    EXPECT_GT(mUnit->mBaseAttackSkill->mCooldownTime, 0);
}

TEST_F(EventComponentTest, AfterItsSkillsTheUnitGainsRageOnKillsOnly) {
    using A = AttributeType;
    mUnit->SetAttribute(A::MaxRage, 100);
    mUnit->SetAttribute(A::CurRage, 95);
    mUnit->SetAttribute(A::RageRecoveryKill, 3.2f);
    Fire(E::OnHurt);
    Fire(E::LineAttackHurt);
    EXPECT_EQ(mUnit->GetCurRage(), 95);
    Fire(E::Kill);
    // 95 + 3.2 = 98.2 reads as 99, so a fraction counts upwards. The next kill would pass 100 and
    // is held at MaxRage.
    EXPECT_EQ(mUnit->GetCurRage(), 99);
    Fire(E::Kill);
    EXPECT_EQ(mUnit->GetCurRage(), 100);
}

TEST_F(EventComponentTest, DeathEventsOnlyStartTheirSkillsAndHurtNobody) {
    using A = AttributeType;
    BattleUnitObjectData* mate = mWorld.AddUnit(Camp::PLAYER, {1, 0, 0});
    BattleUnitObjectData* enemy = mWorld.AddUnit(Camp::ENEMY, {0, 3, 0});
    Skill(mUnit, "LastWord", E::Dead, 10000);
    Skill(mate, "Avenge", E::SelfDead, 10000);
    Skill(enemy, "Gloat", E::EnemyDead, 10000);
    Skill(enemy, "Mourn", E::CommonDead, 10000);
    Skill(enemy, "Finish", E::Kill, 10000);
    Skill(enemy, "Plain", E::NotCrit, 10000);
    // Health is noted before the blow, to show afterwards that the death skills cost nobody else
    // any.
    const float mateHp = mate->Attribute(A::Hp);
    const float enemyHp = enemy->Attribute(A::Hp);
    enemy->SetAttribute(A::Attack, 1000);
    auto blow = enemy->GetBattleHurtData(1, nullptr);
    mUnit->Onhurt(*blow);
    ASSERT_TRUE(mUnit->mIsDead);
    // Each side hears its own events: the fallen unit Dead, its mate SelfDead, and the enemy
    // EnemyDead and CommonDead besides the hit and the kill. That makes one, one and four
    // executions.
    EXPECT_EQ(Started(), 1u);
    EXPECT_EQ(mate->mBattleExecutionList.size(), 1u);
    // The attacker's own events come first: the plain hit, then the kill naming the killed unit.
    ASSERT_EQ(enemy->mBattleExecutionList.size(), 4u);
    EXPECT_EQ(
        std::any_cast<BattleUnitObjectData*>(enemy->mBattleExecutionList[1]->parameters.at("TargetEnemy")),
        mUnit);
    EXPECT_FLOAT_EQ(mate->Attribute(A::Hp), mateHp);
    EXPECT_FLOAT_EQ(enemy->Attribute(A::Hp), enemyHp);
    EXPECT_FALSE(mate->mIsDead);
}

}  // namespace
