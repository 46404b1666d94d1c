/*
 * Follows buffs and skills from their data objects to their effects on a unit and back. Attach
 * puts a buff on the fixture's unit, sets the caster and activates it; the tests then step time
 * with Frame or Frames and read status counters, attributes, the trace of probe actions and the
 * log. Destroying a buff must undo what its activation did, and much of the checking is done after
 * that point. Skills are covered through cooldown, granted buffs and the creation of an execution,
 * and the last test builds a whole unit from an asset.
 */
#include "combat_framework/BuffAbilityEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BuffExpandAbilityEntity.h"
#include "combat_framework/EventComponent.h"
#include "combat_framework/EventExecution.h"
#include "combat_framework/ExecData.h"
#include "combat_framework/ExecutionEntity.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/NumberValue.h"
#include "combat_framework/SkillAbilityEntity.h"
#include "skill_assets/SkillConfig_ActionList.h"
#include "skill_assets/SkillDataObject.h"
#include "skill_assets/SkillTemplateRegistry.h"
#include "skill_assets/combat/Action_WaitTime.h"
#include "skill_assets/combat/BuffDataObject.h"
#include "skill_assets/combat/BuffExpandAbilityConfigBase.h"
#include "skill_assets/combat/DefinitionRegistry.h"

namespace {

using Vorn::Combat::AttributeType;
using Vorn::Combat::BuffAbilityEntity;
using Vorn::Combat::BuffDataObject;
using Vorn::Combat::Entity;
using Vorn::Combat::EventExecType;
using Vorn::Combat::EventExecution;
using Vorn::Combat::GroupType;
using Vorn::Combat::StatusType;
using Vorn::Combat::UnitEntity;

// Buff data holds its statuses as one int mask, so the enum values are joined by their bits.
constexpr int Bits(StatusType a, StatusType b = StatusType::None) {
    return static_cast<int>(a) | static_cast<int>(b);
}

// The interval only matters for scripts of type Interval. For type Event the caller must also set
// EventTriggerType, which is not a parameter here.
std::shared_ptr<Vorn::Combat::EventData> BuffScript(
    EventExecType type, std::vector<std::shared_ptr<Vorn::Combat::ActionBase>> actions, float interval = 1) {
    auto script = std::make_shared<Vorn::Combat::EventData>(Vorn::Combat::ActionExcutionReason::Buff);
    script->IsEventTrigger = true;
    script->EventExecType = type;
    script->ExecInterval = interval;
    script->ActionList = std::move(actions);
    return script;
}

// An expansion that counts the events it handles.
class CountingExpansion : public Vorn::Combat::BuffExpandAbilityEntity {
  public:
    // Shared by all instances and kept between tests, so a test sets it to 0 before it counts.
    static inline int handled = 0;
    void ExecEventHandler(std::string_view, Vorn::Combat::TriggerDataBase*) override { ++handled; }
};

class CountingExpansionConfig : public Vorn::Combat::BuffExpandAbilityConfigBase {
  public:
    // The third value must match the name under which SetUp registers the entity class, because
    // the expansion is created by that name. The first is the text that TypeSelect lists.
    static inline const Vorn::Combat::BuffAttribute kAttribute{"计数扩展", 1, "CountingExpansion"};
    const Vorn::Combat::BuffAttribute& Attribute() const override { return kAttribute; }
};

// Stands for a template of the battle runtime.
class BuffTestBattleTemplate : public Vorn::Combat::SkillConfigBase {
  public:
    // This name turns up in the log line that the skill test expects when the template is refused.
    const char* ClassName() const override { return "SkillConfig_Common"; }
};

class BuffAbilityTest : public combat_test::UnitTest {
  protected:
    void SetUp() override {
        // The base comes first, because Place needs the battle that it sets up.
        UnitTest::SetUp();
        Vorn::Combat::TypeRegistry<Entity>::Register<CountingExpansion>("CountingExpansion");
        mUnit = Place(GroupType::SelfTeam, 0);
    }
    // The caster is set between attaching and activating, because activation passes it on to child
    // buffs; set any later, the children would miss it.
    BuffAbilityEntity* Attach(const std::shared_ptr<BuffDataObject>& data, UnitEntity* caster = nullptr) {
        BuffAbilityEntity* buff = mUnit->AttachBuffAbility(data);
        buff->mCasterUnit = caster;
        buff->ActivateAbility();
        return buff;
    }
    int Count(StatusType type) const { return mUnit->StatusCount(type); }

    UnitEntity* mUnit = nullptr;
};

// At 0.2 s a step, a life of 0.5 s is still open after 0.4 s and ends in step 3, at 0.6 s. Both 0
// and -1 mean no end.
TEST_F(BuffAbilityTest, LifeTimeRunsOutInSteps) {
    struct Case {
        float continueTime;
        int endStep;  // of 0.2 s; 0 never
    };
    for (const Case c : {Case{0.5f, 3}, Case{-1, 0}, Case{0, 0}}) {
        SCOPED_TRACE(c.continueTime);
        auto data = std::make_shared<BuffDataObject>();
        data->DefaultContinueTime = c.continueTime;
        BuffAbilityEntity* buff = Attach(data);
        int step = 0;
        // The limit of 20 steps stops the loop for endless buffs. The flag is read after the buff
        // has ended, so a disposed entity must stay readable.
        while (!buff->IsDisposed && step < 20) {
            Frame(0.2f);
            ++step;
        }
        EXPECT_EQ(buff->IsDisposed ? step : 0, c.endStep);
        EXPECT_EQ(mUnit->mBuffList.empty(), c.endStep != 0);
        // Takes the endless buffs off the unit before the next case. The buff that ran out is
        // already disposed, and a second Destroy on it must do no harm.
        Entity::Destroy(buff);
    }
}

// Each buff raises the counter of each of its statuses by one and lowers it again at its end. Stun
// and root together bring MoveForbid to 2; when stun ends it is still 1, so the unit stays unable
// to move until root ends as well.
TEST_F(BuffAbilityTest, StatusCountersStackAndComeBack) {
    auto stun = std::make_shared<BuffDataObject>();
    stun->StatusType = Bits(StatusType::MoveForbid, StatusType::Stun);
    auto root = std::make_shared<BuffDataObject>();
    root->StatusType = Bits(StatusType::MoveForbid);
    auto none = std::make_shared<BuffDataObject>();

    Attach(none);
    EXPECT_EQ(Count(StatusType::MoveForbid), 0);
    BuffAbilityEntity* first = Attach(stun);
    EXPECT_EQ(Count(StatusType::MoveForbid), 1);
    EXPECT_EQ(Count(StatusType::Stun), 1);
    EXPECT_FALSE(mUnit->mIsEnableMove());
    BuffAbilityEntity* second = Attach(root);
    EXPECT_EQ(Count(StatusType::MoveForbid), 2);
    Entity::Destroy(first);
    EXPECT_EQ(Count(StatusType::MoveForbid), 1);
    EXPECT_EQ(Count(StatusType::Stun), 0);
    Entity::Destroy(second);
    EXPECT_TRUE(mUnit->mIsEnableMove());
    // Only the buff without a status is left.
    EXPECT_EQ(mUnit->mBuffList.size(), 1u);
}

// The end of a buff applies the opposite change to the value of that moment and does not restore a
// saved one. AttackPowerAdd goes from 100 to 150, is set to 70 from outside, and ends at 70 - 50 =
// 20.
TEST_F(BuffAbilityTest, AttributeChangesAreUndoneAgainstTheCurrentValue) {
    auto data = std::make_shared<BuffDataObject>();
    data->Name = "力量";
    data->AttributeModifyList = {{AttributeType::AttackPowerAdd, OperatorType::Increase, 50},
                                 {AttributeType::MoveSpeedAdd, OperatorType::Reduce, 2},
                                 {AttributeType::MaxHPAdd, OperatorType::Multiply, 3},
                                 {AttributeType::Hp, OperatorType::Reduce, 30}};
    auto& attributes = *mUnit->mAttributeComponent;
    attributes.Set(AttributeType::AttackPowerAdd, 100);
    BuffAbilityEntity* buff = Attach(data);
    EXPECT_EQ(attributes.Get(AttributeType::AttackPowerAdd), 150);
    EXPECT_EQ(attributes.Get(AttributeType::MoveSpeedAdd), -2);
    EXPECT_EQ(attributes.Get(AttributeType::MaxHPAdd), 0);
    EXPECT_EQ(attributes.Get(AttributeType::Hp), 70);  // a key without parts is written directly
    attributes.Set(AttributeType::AttackPowerAdd, 70);
    Entity::Destroy(buff);
    EXPECT_EQ(attributes.Get(AttributeType::AttackPowerAdd), 20);
    EXPECT_EQ(attributes.Get(AttributeType::MoveSpeedAdd), 0);
    EXPECT_EQ(attributes.Get(AttributeType::Hp), 100);
    // The multiply entry is refused once when the buff is applied and once more when it is undone,
    // and it leaves MaxHPAdd at 0.
    EXPECT_EQ(LogCount("属性修改只支持加减: buff=力量"), 2);
}

// Now, Interval and Event scripts run on a buff; HpP and DelayTime scripts are listed to show that
// they do not.
TEST_F(BuffAbilityTest, ScriptsRunNowOnAnIntervalOrOnUnitEvents) {
    auto data = std::make_shared<BuffDataObject>();
    data->EventDataList = {
        BuffScript(EventExecType::Now, {std::make_shared<combat_test::ProbeAction>("now")}),
        BuffScript(EventExecType::Interval, {std::make_shared<combat_test::ProbeAction>("tick")}, 1),
        BuffScript(EventExecType::HpP, {std::make_shared<combat_test::ProbeAction>("hp")}),
        BuffScript(EventExecType::DelayTime, {std::make_shared<combat_test::ProbeAction>("delay")}),
        BuffScript(EventExecType::Event, {std::make_shared<combat_test::ProbeAction>("hit")}),
    };
    // Reaches the Event script by its place, so that script must stay the last in the list.
    data->EventDataList.back()->EventTriggerType = Vorn::Combat::EventTriggerType::PostReceiveDamage;
    BuffAbilityEntity* buff = Attach(data);
    // The test itself makes the buff a listener for this event; the script's own trigger type then
    // decides what it reacts to.
    mUnit->mEventComponent->AddListener(Vorn::Combat::EventTriggerType::PostReceiveDamage, buff);
    // A script starts its walk in the step after it is made and its probe runs one step later.
    Frames(2, 0.5f);
    EXPECT_EQ(mTrace, std::vector<std::string>{"probe now"});
    Frames(2, 0.5f);  // the first tick came at 1 s
    EXPECT_EQ(TraceCount("probe tick"), 1);
    Frames(4, 0.5f);  // ticks at 2, 3 and 4 s; the last one's probe is still to come
    EXPECT_EQ(TraceCount("probe tick"), 3);
    mUnit->TriggerEvent(Vorn::Combat::EventTriggerType::PostReceiveDamage, nullptr);
    mUnit->TriggerEvent(Vorn::Combat::EventTriggerType::PostGiveAttack, nullptr);
    // Two short frames are enough for the script to start and its probe to run, and they end well
    // before the tick at 5 s. The pending probe of the 4 s tick also runs here.
    Frames(2, 0.1f);
    EXPECT_EQ(TraceCount("probe hit"), 1);
    EXPECT_EQ(TraceCount("probe hp") + TraceCount("probe delay"), 0);
    Entity::Destroy(buff);
    mUnit->TriggerEvent(Vorn::Combat::EventTriggerType::PostReceiveDamage, nullptr);
    // These 5 s would bring several more ticks if the interval outlived the buff.
    Frames(10, 0.5f);
    EXPECT_EQ(TraceCount("probe hit"), 1);
    EXPECT_EQ(TraceCount("probe tick"), 4);  // none after the end
}

// The child goes onto the same unit as its parent, where it can be found by id, and it takes the
// parent's caster. Destroying the parent must remove the child and give back its status.
TEST_F(BuffAbilityTest, ChildBuffsTakeTheCasterAndEndWithTheirParent) {
    auto child = std::make_shared<BuffDataObject>();
    child->Id = "Child";
    child->StatusType = Bits(StatusType::SkillForbid);
    auto parent = std::make_shared<BuffDataObject>();
    // The null entry must be skipped, so only one child is made.
    parent->ChildBuffList = {child, nullptr};
    UnitEntity* caster = Place(GroupType::EnemyTeam, 5);
    BuffAbilityEntity* buff = Attach(parent, caster);
    ASSERT_EQ(buff->mChildBuffs.size(), 1u);
    EXPECT_EQ(buff->mChildBuffs[0]->mCasterUnit, caster);
    EXPECT_EQ(mUnit->GetBuffAbility("Child"), buff->mChildBuffs[0]);
    EXPECT_EQ(Count(StatusType::SkillForbid), 1);
    Entity::Destroy(buff);
    EXPECT_EQ(Count(StatusType::SkillForbid), 0);
    EXPECT_TRUE(mUnit->mBuffList.empty());
}

// A handled event locks the expansion for 2 s. The event at 1.5 s is dropped and the one at 2 s is
// handled, so the count goes from 1 to 2.
TEST_F(BuffAbilityTest, ExpansionIgnoresEventsDuringItsLockOut) {
    Vorn::Combat::DefinitionRegistry<Vorn::Combat::BuffExpandAbilityConfigBase>::Register<
        CountingExpansionConfig>("CountingExpansionConfig");
    // Expects exactly one entry, so no other expansion config may be registered in this test
    // program.
    EXPECT_EQ(BuffDataObject::TypeSelect(), std::vector<std::string>{"计数扩展"});
    auto config = std::make_shared<CountingExpansionConfig>();
    config->mTriggerIntervalTime = 2;
    auto data = std::make_shared<BuffDataObject>();
    data->BuffExpandAbilityList = {config};
    BuffAbilityEntity* buff = Attach(data);
    ASSERT_EQ(buff->mBuffExpandAbilityList.size(), 1u);
    auto* expansion = buff->mBuffExpandAbilityList[0];
    // The expansion hangs under the unit and not under the buff, so the buff has to end it itself,
    // as the last check shows.
    EXPECT_EQ(expansion->Parent, mUnit);
    CountingExpansion::handled = 0;
    expansion->EventHandler("PostReceiveDamage", nullptr);
    Frames(3, 0.5f);
    expansion->EventHandler("PostReceiveDamage", nullptr);
    EXPECT_EQ(CountingExpansion::handled, 1);
    Frame(0.5f);
    expansion->EventHandler("PostReceiveDamage", nullptr);
    EXPECT_EQ(CountingExpansion::handled, 2);
    Entity::Destroy(buff);
    EXPECT_TRUE(expansion->IsDisposed);
}

// A wait longer than the buff's life: ended by the life time, or with its unit.
TEST_F(BuffAbilityTest, BuffEndingDuringItsScriptWaitTearsDownOnce) {
    for (bool withUnit : {false, true}) {
        SCOPED_TRACE(withUnit ? "unit destroyed" : "life time");
        // The reset frees the unit made before and sets the status back to None, so the battle is
        // started again and a new unit is placed for each pass.
        mContext->ResetBattle();
        mContext->StartBattle();
        mUnit = Place(GroupType::SelfTeam, 0);
        auto wait = std::make_shared<Vorn::Combat::Action_WaitTime>();
        wait->mWaitTime = 5;
        auto data = std::make_shared<BuffDataObject>();
        // With -1 the buff does not run out, so only the unit's destruction can end it.
        data->DefaultContinueTime = withUnit ? -1 : 1;
        data->EventDataList = {
            BuffScript(EventExecType::Now, {wait, std::make_shared<combat_test::ProbeAction>("late")})};
        mLog.clear();
        BuffAbilityEntity* buff = Attach(data);
        // After 0.75 s the script stands in its 5 s wait and the buff is still alive, so one
        // execution must be counted.
        Frames(3, 0.25f);
        EXPECT_EQ(EventExecution::CurExecEventCount, 1);
        if (withUnit) {
            Entity::Destroy(mUnit);
        } else {
            // Brings the time to 1.25 s, past the buff's life of 1 s.
            Frames(2, 0.25f);
        }
        EXPECT_TRUE(buff->IsDisposed);
        EXPECT_EQ(EventExecution::CurExecEventCount, 0);
        // This line is logged when an execution is destroyed a second time, so ending the buff and
        // stopping its waiting script must lead to one teardown.
        EXPECT_EQ(LogCount("重复销毁执行器"), 0);
        // These 7.5 s reach past the end of the wait; if the wait had survived, the probe behind
        // it would run now.
        Frames(30, 0.25f);
        EXPECT_EQ(TraceCount("probe late"), 0);
    }
}

// The factor is the first number plus the second for each level above 1: 0.1 + 0.05 * 2 = 0.2 at
// level 3, and 0.2 * 1000 = 200. The result is 0 when the unit or the buff is missing, and also
// for S1XMaxHp, as no skill is set in the exec data.
TEST_F(BuffAbilityTest, B1XMaxHpGrowsWithTheBuffLevel) {
    auto data = std::make_shared<BuffDataObject>();
    data->ParameterList = {{"备注", 0.1f, 0.05f}};
    BuffAbilityEntity* buff = Attach(data);
    buff->mLevel = 3;
    mUnit->mAttributeComponent->Set(AttributeType::MaxHPBase, 1000);
    Vorn::Combat::ExecData exec;
    exec.mBuffAbilityEntity = buff;
    Vorn::Combat::NumberValue formula;
    formula.NumberValueType = Vorn::Combat::NumberValueType::BuiltInFormula;
    formula.BuiltInFormulaType = Vorn::Combat::BuiltInFormulaType::B1XMaxHp;
    // The factors are floats that cannot hold 0.1 exactly, hence the tolerance.
    EXPECT_NEAR(exec.GetNumber(formula, mUnit, nullptr), 200, 1e-3);
    EXPECT_EQ(exec.GetNumber(formula, nullptr, nullptr), 0);
    formula.BuiltInFormulaType = Vorn::Combat::BuiltInFormulaType::S1XMaxHp;
    EXPECT_EQ(exec.GetNumber(formula, mUnit, nullptr), 0);
    exec.mBuffAbilityEntity = nullptr;
    formula.BuiltInFormulaType = Vorn::Combat::BuiltInFormulaType::B1XMaxHp;
    EXPECT_EQ(exec.GetNumber(formula, mUnit, nullptr), 0);
}

// Activation loads the cooldown from the data and attaches the granted buffs with the unit itself
// as caster. CreateExecution returns null and logs the reason both without a template and with a
// battle template; only the action list template gives an execution.
TEST_F(BuffAbilityTest, SkillAbilityCoolsDownGrantsBuffsAndRefusesBattleTemplates) {
    auto granted = std::make_shared<BuffDataObject>();
    granted->StatusType = Bits(StatusType::ImmuneDamage);
    auto skill = std::make_shared<Vorn::Combat::SkillDataObject>();
    skill->Id = "Guard";
    skill->AwakeColdTime = 1;
    skill->ChildBuffs = {granted};
    Vorn::Combat::SkillAbilityEntity* ability = mUnit->AttachSkillAbility(skill);
    ability->ActivateAbility();
    EXPECT_EQ(ability->mCooldownTime, 1);
    ASSERT_EQ(ability->mChildBuffList.size(), 1u);
    EXPECT_EQ(ability->mChildBuffList[0]->mCasterUnit, mUnit);
    EXPECT_TRUE(mUnit->mIsImmuneDamage());
    Frames(4, 0.5f);
    // The counter may run below 0, so ready means not above 0.
    EXPECT_LE(ability->mCooldownTime, 0);
    EXPECT_EQ(mUnit->GetSkillAbility("Guard"), ability);

    EXPECT_EQ(ability->CreateExecution(), nullptr);
    EXPECT_TRUE(LogContains("技能没有模板配置：Guard"));
    skill->SkillTemplateConfig = std::make_unique<BuffTestBattleTemplate>();
    EXPECT_EQ(ability->CreateExecution(), nullptr);
    EXPECT_TRUE(LogContains("战斗技能模板不能在战斗框架中执行：Guard SkillConfig_Common"));

    const std::string executionClass =
        Vorn::Combat::SkillTemplateRegistry::Find(Vorn::Combat::SkillConfig_ActionList::kClassName)
            ->attribute.ExcutionType;
    if (!Vorn::Combat::TypeRegistry<Entity>::Contains(executionClass))
        Vorn::Combat::TypeRegistry<Entity>::Register<Vorn::Combat::ExecutionEntity>(executionClass);
    skill->SkillTemplateConfig = std::make_unique<Vorn::Combat::SkillConfig_ActionList>();
    Vorn::Combat::ExecutionEntity* execution = ability->CreateExecution();
    ASSERT_NE(execution, nullptr);
    EXPECT_EQ(execution->Parent, mUnit);
    EXPECT_EQ(execution->mExecutor, mUnit);
    // any_cast throws unless the stored type matches exactly, so this checks the pointer's type as
    // well as its value.
    EXPECT_EQ(std::any_cast<Vorn::Combat::SkillAbilityEntity*>(execution->InitData), ability);
    // The granted buff belongs to the ability, so immunity must end with it.
    Entity::Destroy(ability);
    EXPECT_FALSE(mUnit->mIsImmuneDamage());
}

// The normal attack is put at the front of the skill list, ahead of the asset's own skills, which
// makes two entries. Its cooldown of 2 and the blocked blink show that skills and buffs were
// activated as well as attached.
TEST_F(BuffAbilityTest, UnitBuildsAndActivatesTheAbilitiesOfItsAsset) {
    auto attack = std::make_shared<Vorn::Combat::SkillDataObject>();
    attack->Id = "Hit";
    attack->AwakeColdTime = 2;
    auto twin = std::make_shared<Vorn::Combat::SkillDataObject>();
    twin->Id = "Hit";
    auto guard = std::make_shared<BuffDataObject>();
    guard->Id = "Guard";
    guard->StatusType = Bits(StatusType::BlinkForbid);
    Vorn::Combat::UnitDataObject asset;
    asset.DefaultNormalAttack = attack;
    asset.SkillList = {twin};
    asset.BuffList = {guard};
    UnitEntity* unit = Place(GroupType::SelfTeam, 0, &asset);
    ASSERT_EQ(unit->mSkillList.size(), 2u);
    EXPECT_EQ(unit->mSkillList[0], unit->mNormalAttackSKill);
    EXPECT_EQ(unit->mNormalAttackSKill->mCooldownTime, 2);
    EXPECT_EQ(unit->GetSkillAbility("Hit"), unit->mNormalAttackSKill);  // the first of a shared id
    EXPECT_EQ(unit->GetBuffAbility("Guard"), unit->mBuffList.at(0));
    EXPECT_FALSE(unit->mIsEnableBlink());
    // With the first "Hit" off the list, the same id now finds the twin, which has moved up to
    // index 0.
    unit->UnAttachSkillAbility(unit->mNormalAttackSKill);
    EXPECT_EQ(unit->GetSkillAbility("Hit"), unit->mSkillList[0]);
    EXPECT_FALSE(unit->mNormalAttackSKill->IsDisposed);  // taken off the list, not destroyed
}

}  // namespace
