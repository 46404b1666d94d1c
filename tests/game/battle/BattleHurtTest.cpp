/*
 * Checks how a blow becomes a damage record and how a unit takes that record. Each test builds
 * units with hand-set attributes in a fake world bound as the chapter battle, then calls either
 * GetBattleHurtData on an attacker or Onhurt on a target. Units append the events they receive to
 * one static list, while the fake world notes damage numbers and shakes. Expected strings contain
 * unit keys, which follow the order of creation, so adding a unit earlier in a test shifts them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeBattleWorld.h"
#include "battle/units/AttributeComponent.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/World.h"
#include "model/RunningManager.h"
#include "skill_assets/AttributeType.h"
#include "support/EngineTest.h"

namespace {

using A = AttributeType;
using Camp = BattleObjectCampType;
using E = EventTriggerBaseType;

// Every event fired on any unit, in order, as "<key>:<type>".
std::vector<std::string>& Heard() {
    static std::vector<std::string> heard;
    return heard;
}

// Logs an event before passing it to the base class, so anything the base fires in response lands
// later in the list. For Kill it also unpacks the victim from "TargetEnemy"; a missing entry or
// another stored type would throw here.
class ListeningUnit : public BattleUnitObjectData {
  public:
    void CheckTrigger(EventTriggerBaseType type, const ExecutionParameters& data) override {
        Heard().push_back(std::to_string(mUniqueKey) + ":" + std::to_string(static_cast<int>(type)));
        if (type == E::Kill) mKilled = std::any_cast<BattleUnitObjectData*>(data.at("TargetEnemy"));
        BattleUnitObjectData::CheckTrigger(type, data);
    }
    BattleUnitObjectData* mKilled = nullptr;
};

class BattleHurtTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is a function-local static that outlives each fixture, so events of the test
        // before would otherwise leak in.
        Heard().clear();
        BattleWorld::Bind(BattleWorld::Slot::Chapter, &mWorld);
    }
    // Gives full health and a zero crit chance, so a test that cares about crits must set the
    // chance itself. The world owns the unit; the returned pointer is only borrowed.
    ListeningUnit* Unit(Camp camp, float hp = 100) {
        auto unit = std::make_unique<ListeningUnit>();
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = camp;
        auto* added = mWorld.AddObject(std::move(unit));
        added->SetAttribute(A::MaxHp, hp);
        added->SetAttribute(A::Hp, hp);
        added->SetAttribute(A::CritProbability, 0);
        return added;
    }
    // A record from the attacker at the rate with a scripted crit key.
    std::shared_ptr<BattleHurtData> Blow(BattleUnitObjectData& attacker, float rate, int critKey) {
        // The key has to be scripted first, because making the record draws it.
        mWorld.BattleRandom().Script({static_cast<double>(critKey)});
        return attacker.GetBattleHurtData(rate, nullptr);
    }

    FakeBattleWorld mWorld;
};

TEST_F(BattleHurtTest, DamageIsTheCeilingAndCritsWhenTheChanceReachesTheKey) {
    struct Case {
        float critProbability;
        int key;
        float damage;
        bool crit;
    };
    // Attack 10 at rate 1.25 is 12.5, which rounds up to 13. A crit multiplies that rounded value:
    // 13 * 1.5 = 19.5, up to 20, whereas 12.5 * 1.5 = 18.75 would give 19. A chance of 0.5 counts
    // as 5000, so key 5000 still crits and 5001 does not; key 0 crits even at no chance.
    const Case cases[] = {
        {0, 1, 13, false},       {0, 0, 20, true},    {0.5f, 5000, 20, true},
        {0.5f, 5001, 13, false}, {1, 9999, 20, true},
    };
    ListeningUnit* attacker = Unit(Camp::PLAYER);
    attacker->SetAttribute(A::Attack, 10);
    attacker->SetAttribute(A::CritDamageAddition, 0.5f);
    for (const Case& c : cases) {
        attacker->SetAttribute(A::CritProbability, c.critProbability);
        const auto data = Blow(*attacker, 1.25f, c.key);
        EXPECT_EQ(data->mDamage, c.damage) << c.critProbability << " " << c.key;
        EXPECT_EQ(data->mIsCrit, c.crit) << c.critProbability << " " << c.key;
        EXPECT_EQ(data->mAttacker, attacker);
    }
    const ExecutionParameters parameters{{"AttackType", AttackType::MAGIC}, {"Target", 1}};
    // The last case left the crit chance at 1, so this blow crits as well; only its attack type is
    // looked at.
    mWorld.BattleRandom().Script({9999});
    EXPECT_EQ(attacker->GetBattleHurtData(1, &parameters)->mAttackType, AttackType::MAGIC);
}

TEST_F(BattleHurtTest, ReductionWorksOnTheRecordInPlaceAndNeverHeals) {
    struct Case {
        float reduce;
        float damage;
        float lost;
        int shown;
    };
    // The loss is damage * (1 - reduce): 20 * 0.75 = 15. A reduction above 1 stops at zero loss,
    // while a negative one adds damage, 10 * 1.5 = 15. The number shown drops the fraction, so 0.9
    // costs health but is displayed as 0.
    const Case cases[] = {
        {0.25f, 20, 15, 15}, {0.3f, 13, 9.1f, 9}, {0, 0.9f, 0.9f, 0}, {1.5f, 20, 0, 0}, {-0.5f, 10, 15, 15}};
    for (const Case& c : cases) {
        // The world is shared by the cases, so the shown numbers are emptied to keep the count at
        // one.
        mWorld.mDamageShown.clear();
        ListeningUnit* target = Unit(Camp::ENEMY);
        target->SetAttribute(A::CommonDamageReduce, c.reduce);
        BattleHurtData data;
        data.mDamage = c.damage;
        target->Onhurt(data);
        EXPECT_NEAR(target->Attribute(A::Hp), 100 - c.lost, 1e-4) << c.reduce;
        EXPECT_NEAR(data.mDamage, c.lost, 1e-4) << c.reduce;
        ASSERT_EQ(mWorld.mDamageShown.size(), 1u);
        EXPECT_EQ(mWorld.mDamageShown[0].damage, c.shown) << c.reduce;
    }
}

TEST_F(BattleHurtTest, OneRecordAcrossTwoTargetsIsReducedTwice) {
    ListeningUnit* first = Unit(Camp::ENEMY);
    ListeningUnit* second = Unit(Camp::ENEMY);
    first->SetAttribute(A::CommonDamageReduce, 0.5f);
    second->SetAttribute(A::CommonDamageReduce, 0.5f);
    BattleHurtData data;
    data.mDamage = 20;
    data.mPrintDamage = false;
    // Onhurt writes the reduced damage back: 20 becomes 10 for the first target, and the second
    // starts from 10 and loses 5. Callers that want equal hits need a record per target.
    first->Onhurt(data);
    second->Onhurt(data);
    EXPECT_FLOAT_EQ(first->Attribute(A::Hp), 90);
    EXPECT_FLOAT_EQ(second->Attribute(A::Hp), 95);
    EXPECT_TRUE(mWorld.mDamageShown.empty());
    BattleHurtData copy;
    copy.mPrintDamage = false;
    copy.Clone(data);
    EXPECT_EQ(copy.mDamage, 5);
    EXPECT_FALSE(copy.mPrintDamage);
}

TEST_F(BattleHurtTest, UnattackableTargetsTakeNothingAndHearNothing) {
    // Each entry sets just one condition, so every one of them is shown to block the hit by
    // itself.
    const std::vector<void (*)(BattleUnitObjectData&)> makeUnattackable = {
        [](BattleUnitObjectData& u) { u.SetAttribute(A::Hp, 0); },
        [](BattleUnitObjectData& u) { u.mIsHide = true; },
        [](BattleUnitObjectData& u) { u.mIsActive = false; },
        [](BattleUnitObjectData& u) { u.mIsInvincible = true; },
        [](BattleUnitObjectData& u) { u.mIsDead = true; },
    };
    ListeningUnit* attacker = Unit(Camp::PLAYER);
    for (auto make : makeUnattackable) {
        ListeningUnit* target = Unit(Camp::ENEMY);
        make(*target);
        // Read after the change, since the first entry itself sets health to 0.
        const float hp = target->Attribute(A::Hp);
        BattleHurtData data;
        data.mAttacker = attacker;
        data.mDamage = 50;
        target->Onhurt(data);
        EXPECT_EQ(target->Attribute(A::Hp), hp);
    }
    EXPECT_TRUE(Heard().empty());
    EXPECT_TRUE(mWorld.mDamageShown.empty());
}

TEST_F(BattleHurtTest, AFatalHitFiresItsEventsInOrderAndDeathTellsTheCamps) {
    ListeningUnit* attacker = Unit(Camp::PLAYER);   // key 1
    ListeningUnit* target = Unit(Camp::ENEMY, 30);  // key 2
    // Without this third unit nobody in the victim's camp would be left to hear SelfDead.
    Unit(Camp::ENEMY);                              // key 3
    ListeningUnit* gone = Unit(Camp::PLAYER);       // key 4, inactive: hears nothing
    gone->mIsActive = false;
    attacker->SetAttribute(A::MaxRage, 10);
    attacker->SetAttribute(A::RageRecoveryKill, 2.2f);
    BattleHurtData data;
    data.mAttacker = attacker;
    // Exactly the target's health: reaching zero is already fatal.
    data.mDamage = 30;
    data.mIsCrit = true;
    target->Onhurt(data);
    // The order is part of the contract: the attacker learns of the crit before the target is
    // hurt, and of the kill before the target hears its own death. The camp events follow, and the
    // victim gets none of those.
    const std::vector<std::string> expected = {
        "1:17",          // Crit on the attacker
        "2:6",           // OnHurt
        "1:9",           // Kill
        "2:7",           // Dead
        "3:14",          // SelfDead to the target's camp
        "1:15",          // EnemyDead to the other camp
        "1:16", "3:16",  // CommonDead to everyone else
    };
    EXPECT_EQ(Heard(), expected);
    EXPECT_EQ(attacker->mKilled, target);
    // A recovery of 2.2 reads back as 3, so the fraction is rounded up.
    EXPECT_EQ(attacker->GetCurRage(), 3);
    EXPECT_TRUE(target->mIsDead);
    Heard().clear();
    // Dying a second time must be silent, or kill and camp reactions would run twice.
    target->Dead();
    EXPECT_TRUE(Heard().empty());
}

TEST_F(BattleHurtTest, ABlowWithoutAnAttackerFiresNoAttackerEvents) {
    ListeningUnit* target = Unit(Camp::ENEMY, 10);
    BattleHurtData data;
    data.mDamage = 10;
    target->Onhurt(data);
    // The target is the only unit and so has key 1. Its own OnHurt and Dead come directly after
    // each other, with no Kill between them.
    EXPECT_EQ(Heard().front(), "1:6");
    EXPECT_EQ(Heard()[1], "1:7");
}

TEST_F(BattleHurtTest, DuelHitsShakeTheBranchOfTheTargetsSide) {
    engine::World::Instance().GetActiveScene().CreateObject("Running")->AddComponent<RunningManager>();
    RunningManager::Instance()->IsPkFight = true;
    // The same fake world now sits in both slots, so its shake list catches the hits of the duel.
    BattleWorld::Bind(BattleWorld::Slot::Duel, &mWorld);
    ListeningUnit* player = Unit(Camp::PLAYER);
    ListeningUnit* enemy = Unit(Camp::ENEMY);
    BattleHurtData data;
    data.mDamage = 1;
    player->Onhurt(data);
    enemy->Onhurt(data);
    enemy->mIsHide = true;
    enemy->Onhurt(data);
    // True stands for a hit on the player's side and false for the enemy's. The third hit lands on
    // a hidden unit and adds nothing.
    EXPECT_EQ(mWorld.mShakes, (std::vector<bool>{true, false}));
}

}  // namespace
