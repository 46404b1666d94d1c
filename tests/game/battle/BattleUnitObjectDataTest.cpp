/*
 * Checks how a battle unit gets its attributes, skills, position and actions, and how they change
 * as it is updated. The fixture binds a fake world to the chapter slot and feeds its random source
 * fixed draws, so values that are normally rolled can be compared exactly. Creating a unit rolls
 * placeholder attributes; a record passed to it afterwards overwrites some of them and adds skills
 * through the talent and hero tables. Draws must be scripted before the call that takes them and
 * in the order it takes them.
 */
#include "battle/units/BattleUnitObjectData.h"

#include <gtest/gtest.h>

#include "FakeBattleWorld.h"
#include "SkillAssets.h"
#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleBuffData.h"
#include "battle/units/BattleExecution.h"
#include "battle/units/BattleHeroObjectData.h"
#include "battle/units/BattleSkillData.h"
#include "engine/core/World.h"
#include "model/BattleMantisInfo.h"
#include "model/RunningManager.h"
#include "skill_assets/AttributeType.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

using A = AttributeType;
using Camp = BattleObjectCampType;

// Every skill id the cases add, each a generic skill of use range 1.
constexpr const char* kUnitTestSkills[] = {"NormalAttack", "NormalAttack2", "NormalAttack4", "CommonShoot8", "CommonShoot9",
                                           "CommonShoot10", "Bite", "HeroShoot", "XuanFeng", "DiHuo",
                                           "SuperSkill1", "S", "A", "B", "C", "Aura"};

// The placeholder draws of InitAttribute, in their order.
constexpr double kPlaceholders[] = {100, 20, 18, 2, 2.0, 1.1, 19, 21};

class BattleUnitTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleSkillsRegistration::Register();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
        mHostObject = engine::World::Instance().GetActiveScene().CreateObject("Scene");
        mWorld.mHost = mHostObject->AddComponent<FakeSceneHost>();
        mAssets.emplace();
        for (const char* id : kUnitTestSkills)
            mAssets->Put(id, R"({"SkillCheckRange": 1, "SkillTemplateConfig": {"class": "SkillConfig_Common"}})");
    }

    // Each call adds to the queue, so a case can append its own draws after these. One set serves
    // exactly one unit and must be queued before that unit is initialised.
    void ScriptPlaceholders() {
        for (double v : kPlaceholders) mWorld.BattleRandom().Script({v});
    }
    BattleUnitObjectData* NewUnit(Camp camp = Camp::PLAYER) {
        ScriptPlaceholders();
        return mWorld.AddUnit(camp);
    }
    static void Talent(const std::string& id, const std::string& skill) {
        Static_Talent_t row;
        row.ID = id;
        row.SkillConfig = skill;
        StaticDataInterface::Talent.mDatas.insert_or_assign(id, row);
    }
    static void Hero(const std::string& id, const std::string& superSkill, const std::string& normalAttack) {
        Static_MantisHero_t row;
        row.Id = id;
        row.SuperSkill = superSkill;
        row.NormalAttack = normalAttack;
        StaticDataInterface::MantisHero.mDatas.insert_or_assign(id, row);
    }
    // Builds a fresh record each time, since setting up a unit may rewrite baseAttack in the one
    // it is given. Attack 40 with AttackPct 1.5 makes 60, and MoveSpeed 9 is there to be overruled
    // by a later roll.
    static std::shared_ptr<BattleMantisInfo> Record(const std::string& baseAttack) {
        auto info = std::make_shared<BattleMantisInfo>();
        info->baseAttack = baseAttack;
        info->px = 2;
        info->py = 1;
        info->attributes[A::MaxHp] = 300;
        info->attributes[A::Attack] = 40;
        info->attributes[A::MoveSpeed] = 9;
        info->attributes[A::AttackPct] = 1.5f;
        return info;
    }

    FakeBattleWorld mWorld;
    std::optional<SkillAssets> mAssets;
    engine::GameObject* mHostObject = nullptr;
};

TEST_F(BattleUnitTest, PlaceholderAttributesInTheirDrawOrder) {
    BattleUnitObjectData* unit = NewUnit();
    // Eight of the twelve values come from the scripted draws. The other four are not drawn: Hp
    // equals MaxHp, the cooldown timer starts at 0, AttackSpeed is 1 and CritDamageAddition is
    // 0.5. Swapped draws would show up as exchanged values, such as 19 and 21 between Armor and
    // MagicResistance.
    const std::pair<A, float> expected[] = {
        {A::MaxHp, 100},
        {A::Hp, 100},
        {A::Attack, 20},
        {A::MagicPower, 18},
        {A::MoveSpeed, 2},
        {A::AttackCoolDownValue, 2.0f},
        {A::AttackCoolDownTimer, 0},
        {A::AttackRange, 1.1f},
        {A::AttackSpeed, 1},
        {A::Armor, 19},
        {A::MagicResistance, 21},
        {A::CritDamageAddition, 0.5f},
    };
    for (auto [type, value] : expected)
        EXPECT_FLOAT_EQ(unit->Attribute(type), value) << static_cast<int>(type);
    EXPECT_EQ(unit->mCurBattleUnitState, BattleUnitState::IDLE);
    EXPECT_TRUE(unit->mBattleSkillDataList.empty());
}

TEST_F(BattleUnitTest, UnscriptedPlaceholdersStayInTheirRanges) {
    for (int i = 0; i < 20; ++i) {
        BattleUnitObjectData* unit = mWorld.AddUnit(Camp::ENEMY);
        EXPECT_GE(unit->GetMaxHp(), 80);
        EXPECT_LE(unit->GetMaxHp(), 120);
        EXPECT_EQ(unit->GetCurHp(), unit->GetMaxHp());
    }
}

// NormalAttack2 becomes NormalAttack4, and CommonShoot gets the drawn number appended, so 9 gives
// CommonShoot9. The new name is stored in the record itself as well as in the skill. The assets
// have a use range of 1 and the record sets no AttackRange, so the placeholder 1.1 scales it to
// 1.1.
TEST_F(BattleUnitTest, BaseAttackRewritesInTheRecordAndScalesTheRange) {
    struct Case {
        const char* given;
        double draw;  // the CommonShoot draw, when there is one
        const char* expected;
    };
    for (Case c : {Case{"NormalAttack2", -1, "NormalAttack4"}, Case{"CommonShoot", 9, "CommonShoot9"},
                   Case{"NormalAttack", -1, "NormalAttack"}, Case{"Bite", -1, "Bite"}}) {
        BattleUnitObjectData* unit = NewUnit();
        auto info = Record(c.given);
        info->isBoss = true;  // no attachments needed
        // The shoot number is rolled before MoveSpeed, so its draw is queued first. For the other
        // names nothing may be queued here, or MoveSpeed would receive it in place of 2.5.
        if (c.draw >= 0) mWorld.BattleRandom().Script({c.draw});
        mWorld.BattleRandom().Script({2.5});  // MoveSpeed re-drawn
        unit->InitUnitByBattleMantisInfo(info, true);
        EXPECT_EQ(info->baseAttack, c.expected);
        ASSERT_NE(unit->mBaseAttackSkill, nullptr);
        EXPECT_EQ(unit->mBaseAttackSkill->mSkillId, c.expected);
        EXPECT_TRUE(unit->mBaseAttackSkill->mIsBaseAttack);
        EXPECT_FLOAT_EQ(unit->mBaseAttackSkill->GetSkillCheckRange(),
                        1.1f);
        EXPECT_FLOAT_EQ(unit->Attribute(A::MoveSpeed), 2.5f);
    }
}

TEST_F(BattleUnitTest, UnscriptedCommonShootPicksEightToTen) {
    for (int i = 0; i < 30; ++i) {
        BattleUnitObjectData* unit = mWorld.AddUnit(Camp::ENEMY);
        auto info = Record("CommonShoot");
        info->isBoss = true;
        unit->InitUnitByBattleMantisInfo(info, true);
        EXPECT_TRUE(info->baseAttack == "CommonShoot8" || info->baseAttack == "CommonShoot9" ||
                    info->baseAttack == "CommonShoot10")
            << info->baseAttack;
    }
}

// The percent acts on the base value, 40 x 1.5 = 60, and Hp is filled to the new MaxHp of 300
// instead of keeping the placeholder 100. Passing false marks a unit that is no summon, so it is
// moved to its cell.
TEST_F(BattleUnitTest, SetUpAppliesAttributesInOrderFillsHpAndPlacesTheUnit) {
    Talent("T1", "XuanFeng");
    Talent("T2", "DiHuo");
    BattleUnitObjectData* unit = NewUnit();
    auto info = Record("NormalAttack");
    info->isBoss = true;
    info->talentInfos["T1"] = TalentInfo{"T1", 2};
    info->talentInfos["T2"] = TalentInfo{"T2", 3};
    mWorld.BattleRandom().Script({1.5});
    unit->InitUnitByBattleMantisInfo(info, false);
    EXPECT_FLOAT_EQ(unit->Attribute(A::MaxHp), 300);
    EXPECT_FLOAT_EQ(unit->Attribute(A::Hp), 300);
    EXPECT_FLOAT_EQ(unit->Attribute(A::Attack), 60);  // base 40, percent 1.5
    EXPECT_FLOAT_EQ(unit->Attribute(A::MoveSpeed), 1.5f);
    // The base attack comes first, so the talents start at index 1. The level is taken from the
    // TalentInfo, not from the talent row.
    ASSERT_EQ(unit->mBattleSkillDataList.size(), 3u);
    EXPECT_EQ(unit->mBattleSkillDataList[1]->mSkillId, "XuanFeng");
    EXPECT_EQ(unit->mBattleSkillDataList[1]->mLevel, 2);
    EXPECT_EQ(unit->mBattleSkillDataList[2]->mSkillId, "DiHuo");
    EXPECT_EQ(unit->mPos, (engine::Vector3{2, -3, 0}));  // the player grid's cell (2, 1)
}

TEST_F(BattleUnitTest, SummonKeepsItsPositionAndDuelStopsBeforeTalents) {
    Talent("T1", "XuanFeng");
    BattleUnitObjectData* summon = NewUnit();
    summon->SetPos({7, 7, 0});
    auto info = Record("NormalAttack");
    info->isBoss = true;
    info->talentInfos["T1"] = TalentInfo{"T1", 1};
    summon->InitUnitByBattleMantisInfo(info, true);
    EXPECT_EQ(summon->mPos, (engine::Vector3{7, 7, 0}));
    EXPECT_EQ(summon->mBattleSkillDataList.size(), 2u);

    auto* running = mHostObject->CreateChild("Running")->AddComponent<RunningManager>();
    running->IsPkFight = true;
    FakeBattleWorld duel(3);
    BattleWorld::Bind(BattleWorld::Slot::Duel, &duel);
    // Not created through AddUnit, so Init, the base type and the position are set by hand. It
    // passes false, which would send a chapter unit to (2, -3); staying at (1, 1) shows that a
    // duel ends the setup before placement.
    auto duellist = std::make_unique<BattleUnitObjectData>();
    duellist->Init();
    duellist->mBaseType = BattleBaseObjectType::UNIT;
    duellist->SetPos({1, 1, 0});
    duellist->InitUnitByBattleMantisInfo(Record("NormalAttack"), false);
    EXPECT_EQ(duellist->mBattleSkillDataList.size(), 1u);
    EXPECT_EQ(duellist->mPos, (engine::Vector3{1, 1, 0}));
    running->IsPkFight = false;
}

// H1 finds its talent row and gets an ace skill. H2 names a talent without a row, which costs it
// the ace skill, while its base attack still comes from the hero row. H9 has no hero row and falls
// back to the record's base attack. Neither gap stops the setup.
TEST_F(BattleUnitTest, HeroTakesItsRowsAndMissingRowsAreSkippedWithALog) {
    Talent("Ace1", "SuperSkill1");
    Hero("H1", "Ace1", "");
    Hero("H2", "Missing", "HeroShoot");
    struct Case {
        const char* id;
        const char* base;
        const char* expectedBase;
        bool ace;
        const char* log;
    };
    for (Case c : {Case{"H1", "NormalAttack2", "NormalAttack2", true, nullptr},
                   Case{"H2", "NormalAttack", "HeroShoot", false, "战斗单位天赋不存在：Missing"},
                   Case{"H9", "Bite", "Bite", false, "战斗单位英雄不存在：H9"}}) {
        BattleUnitObjectData* unit = NewUnit();
        auto info = Record(c.base);
        info->isHero = true;
        info->ID = c.id;
        unit->InitUnitByBattleMantisInfo(info, true);
        EXPECT_EQ(unit->mBaseAttackSkill->mSkillId, c.expectedBase) << c.id;
        // A hero's record stays as given: H1 keeps NormalAttack2 without the rewrite to
        // NormalAttack4, and H2 uses HeroShoot without writing it back.
        EXPECT_EQ(info->baseAttack, c.base);
        EXPECT_EQ(unit->mAceSkill != nullptr, c.ace) << c.id;
        if (c.log) {
            EXPECT_TRUE(LogContains(c.log)) << c.log;
        }
    }
}

TEST_F(BattleUnitTest, MissingTalentIsSkippedWithALog) {
    BattleUnitObjectData* unit = NewUnit();
    auto info = Record("NormalAttack");
    info->talentInfos["Gone"] = TalentInfo{"Gone", 1};
    unit->InitUnitByBattleMantisInfo(info, true);
    EXPECT_EQ(unit->mBattleSkillDataList.size(), 1u);
    EXPECT_TRUE(LogContains("战斗单位天赋不存在：Gone"));
}

// With a step of 0.1, 0.3 drops to 0.2, while 0.05 would pass zero and is held there. A start of
// -0.5 is brought up to 0 as well.
TEST_F(BattleUnitTest, CoolDownsCountDownToZero) {
    BattleUnitObjectData* unit = NewUnit();
    unit->mIsGuide = true;  // keep the AI out of it
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0.05f, 0}, {0.3f, 0.2f}, {0, 0}};
    // Adding the same id again appends another skill instead of reusing the first, so entry i of
    // the list belongs to case i.
    for (auto [start, after] : cases) unit->AddSkillById("S", 1)->mCooldownTime = start;
    unit->BattleUpdate(0.1f);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_NEAR(unit->mBattleSkillDataList[i]->mCooldownTime, cases[i].second, 1e-6) << i;
}

// A and B qualify and C does not, so B wins as the later match. Removing B makes the unit choose
// again without another PresetSpecialSkill call; otherwise mSpecialSkill would still point to the
// removed skill.
TEST_F(BattleUnitTest, SpecialSkillIsTheLastActiveUseSkill) {
    BattleUnitObjectData* unit = NewUnit();
    BattleSkillData* first = unit->AddSkillById("A", 1);
    BattleSkillData* second = unit->AddSkillById("B", 1);
    unit->AddSkillById("C", 1);
    first->mTriggerType = second->mTriggerType = EventTriggerBaseType::ActiveUseSkill;
    unit->PresetSpecialSkill();
    EXPECT_EQ(unit->mSpecialSkill, second);
    unit->RemoveSkillById("B", 1);
    EXPECT_EQ(unit->mSpecialSkill, first);
    EXPECT_FALSE(unit->IsHaveSkillById("B"));
}

// Without a target the skill neither runs nor spends its cooldown, so it is ready on the first
// update that has one. That update leaves the full 3, not 2.9: its own step is not taken off a
// cooldown it has just started.
TEST_F(BattleUnitTest, AlwaysSkillWaitsForALockOnTarget) {
    BattleUnitObjectData* unit = NewUnit();
    unit->mIsGuide = true;
    BattleSkillData* skill = unit->AddSkillById("Aura", 1);
    skill->mTriggerType = EventTriggerBaseType::Always;
    skill->mCooldownValue = 3;
    unit->BattleUpdate(0.1f);
    EXPECT_EQ(skill->mCooldownTime, 0);
    EXPECT_TRUE(unit->mBattleExecutionList.empty());
    BattleUnitObjectData* enemy = NewUnit(Camp::ENEMY);
    enemy->SetPos({0, 5, 0});
    unit->mCurLockOnTarget = enemy;
    unit->BattleUpdate(0.1f);
    EXPECT_FLOAT_EQ(skill->mCooldownTime, 3);
    ASSERT_EQ(unit->mBattleExecutionList.size(), 1u);
    const auto& parameters = unit->mBattleExecutionList[0]->parameters;
    // The direction is in degrees: from the origin an enemy at (0, 5) lies at 90. any_cast demands
    // the exact stored type, so a MoveDir stored as double would throw here.
    EXPECT_FLOAT_EQ(std::any_cast<float>(parameters.at("MoveDir")), 90);
    EXPECT_EQ(std::any_cast<BattleUnitObjectData*>(parameters.at("TargetEnemy")), enemy);
}

TEST_F(BattleUnitTest, FinishedExecutionsLeaveTheListAfterThePass) {
    BattleUnitObjectData* unit = NewUnit();
    unit->mIsGuide = true;
    auto done = std::make_unique<BattleExecution>();
    done->mIsFinish = true;
    unit->AddBattleExecution(std::move(done));
    unit->AddBattleExecution(std::make_unique<BattleExecution>());
    unit->BattleUpdate(0.1f);
    EXPECT_EQ(unit->mBattleExecutionList.size(), 1u);
}

TEST_F(BattleUnitTest, NewActionFinishesTheRunningOne) {
    BattleUnitObjectData* unit = NewUnit();
    unit->AddBaseAttackSkillById("NormalAttack");
    unit->StartBaseAttack({});
    BattleExecution* first = unit->mCurAction.get();
    EXPECT_TRUE(unit->IsHaveExecuteAction());
    EXPECT_FALSE(unit->CanBaseAttack() && unit->mBaseAttackSkill->mCooldownValue > 0);
    unit->StartNewAction(std::make_unique<BattleExecution>());
    EXPECT_TRUE(first->IsFinish());  // kept until the next frame: it may be the caller
    EXPECT_NE(unit->mCurAction.get(), first);
}

// Healing by 5 from 99.2 would reach 104.2 and is cut to 100. Rage is rounded up, so 4.2 reads as
// 5, and 20 more counts as full against a maximum of 10.
TEST_F(BattleUnitTest, HealingStopsAtTheCeilingOfTheMaximum) {
    BattleUnitObjectData* unit = NewUnit();
    unit->mAttributeComponent->SetAbilityByType(A::MaxHp, 100);
    unit->mAttributeComponent->SetAbilityByType(A::Hp, 99.2f);
    unit->RecoveryHp(5);
    EXPECT_FLOAT_EQ(unit->mAttributeComponent->GetAbilityByType(A::HpBase), 100);
    unit->mAttributeComponent->SetAbilityByType(A::MaxRage, 10);
    unit->RecoveryRage(4.2f);
    EXPECT_EQ(unit->GetCurRage(), 5);
    unit->RecoveryRage(20);
    EXPECT_TRUE(unit->isFullRage());
    unit->UseAllRage();
    EXPECT_EQ(unit->GetCurRage(), 0);
}

// A duration of 0 means no time limit: that buff stays, while the one with 0.05 left is removed by
// a step of 0.1. The survivors keep their order, and the last timer goes from 1.0 to 0.9.
TEST_F(BattleUnitTest, BuffsRunOutAndLeaveFromTheBack) {
    BattleUnitObjectData* unit = NewUnit();
    unit->mIsGuide = true;
    for (float duration : {0.05f, 0.0f, 1.0f}) {
        auto buff = std::make_unique<BattleBuffData>();
        buff->mDuration = duration;
        buff->mBuffTimer = duration;
        unit->mBuffDataList.push_back(std::move(buff));
    }
    unit->BattleUpdate(0.1f);
    ASSERT_EQ(unit->mBuffDataList.size(), 2u);
    EXPECT_EQ(unit->mBuffDataList[0]->mDuration, 0);
    EXPECT_FLOAT_EQ(unit->mBuffDataList[1]->mBuffTimer, 0.9f);
}

// Speed 2 for 0.5 covers a distance of 1. The purely vertical move leaves the unit facing RIGHT.
// In the second move -1 is the direction along x, not a reversal of the facing: a unit facing LEFT
// goes from 0 to -1.
TEST_F(BattleUnitTest, StraightAndForwardSteps) {
    BattleUnitObjectData* unit = NewUnit();  // move speed 2
    unit->UpdateMoveToTarget(0.5f, {0, 10, 0});
    EXPECT_NEAR(unit->mPos.y, 1, 1e-5);
    EXPECT_EQ(unit->mCurDirection, BattleObjectDirectionType::RIGHT);
    unit->mCurDirection = BattleObjectDirectionType::LEFT;
    unit->UpdateMoveForward(0.5f, -1);
    EXPECT_NEAR(unit->mPos.x, -1, 1e-5);
    EXPECT_EQ(unit->mCurDirection, BattleObjectDirectionType::LEFT);
}

// The first call just picks the target, here at x = 3, and does not move. The second walks 2, and
// the third has 1 left to go, so it stops at 3 instead of overshooting to 4 and clears the flag.
TEST_F(BattleUnitTest, RandomWalkPicksATargetThenWalksToIt) {
    BattleUnitObjectData* unit = NewUnit();
    mWorld.BattleRandom().Script({3, 0});
    unit->UpdateRandomMove(1);
    EXPECT_EQ(unit->mPos, (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(unit->mIsMoveToTargetPos);
    unit->UpdateRandomMove(1);
    EXPECT_NEAR(unit->mPos.x, 2, 1e-5);
    unit->UpdateRandomMove(1);
    EXPECT_NEAR(unit->mPos.x, 3, 1e-5);
    EXPECT_FALSE(unit->mIsMoveToTargetPos);
}

// The null argument makes the unit fall back to mCurLockOnTarget. A road move is finished on
// reaching the next cell, exactly on its position, and not at the target itself.
TEST_F(BattleUnitTest, RoadMovementWalksOneCellPerStep) {
    BattleUnitObjectData* unit = NewUnit();  // move speed 2
    BattleUnitObjectData* target = NewUnit(Camp::ENEMY);
    target->SetPos({3, 0, 0});
    unit->mCurLockOnTarget = target;
    mWorld.BattleRandom().Script({0});  // no vertical jitter
    unit->UpdateMoveToLockOnTargetByRoad(0.1f, nullptr);
    EXPECT_FALSE(unit->mIsFinishRoadMove);
    // Must be read while the move is running: on arrival the target node is reset to (-1, -1).
    const engine::Vector2 next = MapMsg::GetWorldPosByMapNodePos(unit->GetTarMapNodePos());
    EXPECT_EQ(unit->mCurRoadMoveTarget, (engine::Vector3{next.x, next.y, 0}));
    EXPECT_NEAR((engine::Vector2{unit->mPos.x, unit->mPos.y}).Length(), 0.2f, 1e-5);  // speed 2 x 0.1 s
    // The bound makes a unit that never arrives fail the expectation below instead of hanging the
    // run.
    for (int i = 0; i < 5 && !unit->mIsFinishRoadMove; ++i)
        unit->UpdateMoveToLockOnTargetByRoad(0.1f, nullptr);
    EXPECT_TRUE(unit->mIsFinishRoadMove);
    EXPECT_EQ(unit->GetTarMapNodePos(), (engine::Vector2{-1, -1}));
    EXPECT_FLOAT_EQ(unit->mPos.x, next.x);
    EXPECT_FLOAT_EQ(unit->mPos.y, next.y);
}

// One goal lies in the unit's own cell, the other outside the map. In both cases the move counts
// as finished at once, so waiting for mIsFinishRoadMove cannot go on forever.
TEST_F(BattleUnitTest, RoadMovementToItsOwnCellOrOffTheMapStaysPut) {
    BattleUnitObjectData* unit = NewUnit();
    for (engine::Vector3 goal : {engine::Vector3{0.1f, 0.1f, 0}, engine::Vector3{500, 0, 0}}) {
        BattleUnitObjectData* target = NewUnit(Camp::ENEMY);
        target->SetPos(goal);
        unit->UpdateMoveToLockOnTargetByRoad(0.1f, target);
        EXPECT_EQ(unit->mPos, (engine::Vector3{0, 0, 0}));
        EXPECT_TRUE(unit->mIsFinishRoadMove);
    }
}

// An execution that counts its steps.
class CountingExecution : public BattleExecution {
  public:
    void BattleUpdate(float) override { ++steps; }
    int steps = 0;
};

// Both units get the same flag and the same kind of action, so the different step counts come from
// how each type's UpdateAI treats the guide.
TEST_F(BattleUnitTest, GuidePausesTheUnitAiButNotTheHeroAi) {
    BattleUnitObjectData* unit = NewUnit();
    auto hero = std::make_unique<BattleHeroObjectData>();
    ScriptPlaceholders();
    hero->Init();
    for (BattleUnitObjectData* u : {unit, static_cast<BattleUnitObjectData*>(hero.get())}) {
        u->mIsGuide = true;
        u->mCurAction = std::make_unique<CountingExecution>();
        u->UpdateAI(0.1f);
    }
    EXPECT_EQ(static_cast<CountingExecution*>(unit->mCurAction.get())->steps, 0);
    EXPECT_EQ(static_cast<CountingExecution*>(hero->mCurAction.get())->steps, 1);
    EXPECT_EQ(hero->GetModID(), "");
}

}  // namespace
