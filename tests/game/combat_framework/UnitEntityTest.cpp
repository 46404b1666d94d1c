/*
 * Follows a unit from building to removal: the order of its components, running out of life time,
 * death, events and the attack cooldown. Make puts together a unit, a counting view and the
 * context's registration by hand, and Frame then advances the entities alone. Removal comes in two
 * stages, the view being told first and the unit freed some frames later, so the tests count
 * frames on both sides of that gap.
 */
#include "combat_framework/BehaviorComponent.h"
#include "combat_framework/DefaultAIComponent.h"
#include "combat_framework/MotionComponent.h"
#include "combat_framework/UnitEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/AttackComponent.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/BattleContext.h"
#include "combat_framework/EventComponent.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/TriggerDataBase.h"
#include "combat_framework/UnitViewBase.h"
#include "combat_framework/UnitViewComponent.h"
#include "combat_framework/UpdateComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace {

using Vorn::Combat::AttributeType;
using Vorn::Combat::Entity;
using Vorn::Combat::GroupType;
using Vorn::Combat::MasterEntity;
using Vorn::Combat::StatusType;
using Vorn::Combat::UnitDataObject;
using Vorn::Combat::UnitEntity;

// Counts the two ways a unit can leave. Death calls OnDead and an expired life time calls
// OnDelete, and the tests check that neither path triggers the other.
class EndingView : public Vorn::Combat::UnitViewBase {
  public:
    int dead = 0, deleted = 0;
    // The test links its units itself.
    void InitUnit() override {}
    void OnDead() override { ++dead; }
    void OnDelete() override { ++deleted; }
};

class UnitEntityTest : public combat_test::ContextTest<> {
  protected:
    // The group must be set before AddUnitEntity, which sorts the unit into a team list by it.
    // Each call replaces mView, so the counters read afterwards belong to the unit made last.
    UnitEntity* Make(float leftTime) {
        auto* unit = Entity::Create<UnitEntity>(static_cast<const UnitDataObject*>(&mAsset));
        unit->mGroupType = GroupType::EnemyTeam;
        unit->mLeftTime = leftTime;
        mView = engine::World::Instance().GetActiveScene().CreateObject("view")->AddComponent<EndingView>();
        unit->mUnitViewComponent = unit->AddComponent<Vorn::Combat::UnitViewComponent>(
            static_cast<Vorn::Combat::UnitViewBase*>(mView));
        mContext->AddUnitEntity(unit);
        return unit;
    }
    // Updates only the entities. Scene objects need Step, which is why the death test calls it
    // before looking for the view's object.
    static void Frame(float dt) { MasterEntity::Instance->Update(dt); }

    UnitDataObject mAsset;
    EndingView* mView = nullptr;
};

TEST_F(UnitEntityTest, BuildingAddsItsComponentsInOrder) {
    UnitEntity* unit = Make(-1);
    EXPECT_EQ(unit->mUnitDataObject, &mAsset);
    // Status counts are filled in from the start, None included, so at() finds an entry before any
    // status has been applied.
    EXPECT_EQ(unit->mBuffStatusCounts.size(), 10u);
    EXPECT_EQ(unit->mBuffStatusCounts.at(StatusType::None), 0);
    // The positions are part of what is checked: a component added between these seven shifts the
    // ones behind it. Make adds the view component after them, hence at least seven and not
    // exactly seven.
    ASSERT_GE(unit->Components.size(), 7u);
    EXPECT_NE(dynamic_cast<Vorn::Combat::UpdateComponent*>(unit->Components[0].second), nullptr);
    EXPECT_EQ(unit->Components[1].second, unit->mAttributeComponent);
    EXPECT_EQ(unit->Components[2].second, unit->mEventComponent);
    EXPECT_EQ(unit->Components[3].second, unit->mAttackComponent);
    EXPECT_EQ(unit->Components[4].second, unit->mMotionComponent);
    EXPECT_EQ(unit->Components[5].second, unit->mAIComponent);
    EXPECT_NE(dynamic_cast<Vorn::Combat::DefaultAIComponent*>(unit->mAIComponent), nullptr);
    EXPECT_EQ(unit->Components[6].second, unit->mBehaviorComponent);
    EXPECT_EQ(unit->mAttributeComponent->Get(AttributeType::Hp), 100);
}

TEST_F(UnitEntityTest, LifeTimes) {
    struct Case {
        const char* name;
        float leftTime;
        int expiryFrame;  // 1 s frames; 0 never
    };
    // With frames of 1 s, a life of 3 runs out in the third frame and one of 0.5 already in the
    // first. Zero and negative values both mean no limit, and those units must last the full ten
    // frames.
    const std::vector<Case> cases = {{"three seconds", 3, 3},
                                     {"half a second", 0.5f, 1},
                                     {"unlimited", -1, 0},
                                     {"zero is unlimited", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Units without a limit survive their case, so the battle is reset to keep them out of the
        // team list counted below.
        mContext->ResetBattle();
        UnitEntity* unit = Make(c.leftTime);
        int frame = 0;
        while (frame < 10 && mView->deleted == 0) {
            ++frame;
            Frame(1);
        }
        if (c.expiryFrame == 0) {
            EXPECT_EQ(mView->deleted, 0);
            EXPECT_EQ(mContext->mEnemyTeamList.size(), 1u);
            continue;
        }
        EXPECT_EQ(frame, c.expiryFrame);
        EXPECT_TRUE(unit->mIsDestorying);
        EXPECT_TRUE(mContext->mEnemyTeamList.empty());
        // The view was told and the team list emptied in the frame of expiry, but the unit itself
        // stays valid for three more frames and is freed in the fourth.
        for (int i = 0; i < 3; ++i) Frame(1);
        EXPECT_TRUE(Entity::IsVaild(unit));
        Frame(1);
        EXPECT_FALSE(Entity::IsVaild(unit));
        EXPECT_EQ(mView->deleted, 1);
        EXPECT_EQ(mView->dead, 0);
    }
}

TEST_F(UnitEntityTest, DeathRunsOnceAndTellsTheView) {
    UnitEntity* unit = Make(-1);
    int removed = 0;
    mContext->OnUnitDead.Subscribe([&](UnitEntity*) { ++removed; });
    mContext->StartBattle();
    unit->mIsDead = true;
    // mIsDead stays true through all four frames, yet the view and the subscribers are told once.
    // The first frame handles the death and the unit outlives the next three, as after an expired
    // life time, so the fifth frees it.
    for (int i = 0; i < 4; ++i) Frame(1);
    EXPECT_EQ(mView->dead, 1);
    EXPECT_EQ(mView->deleted, 0);
    EXPECT_EQ(removed, 1);
    Frame(1);
    EXPECT_FALSE(Entity::IsVaild(unit));
    Step(2);
    EXPECT_EQ(engine::World::Instance().GetActiveScene().Find("view"), nullptr);
}

TEST_F(UnitEntityTest, EventsRaisedOnTheUnitReachItsBus) {
    struct Counter : Vorn::Combat::IEventHandler {
        int calls = 0;
        void EventHandler(std::string_view, Vorn::Combat::TriggerDataBase*) override { ++calls; }
    } counter;
    UnitEntity* unit = Make(-1);
    // The listener is a local registered by its address, so the event must not be raised on this
    // unit after the test body ends.
    unit->mEventComponent->AddListener(Vorn::Combat::EventTriggerType::PostGiveAttack, &counter);
    unit->TriggerEvent(Vorn::Combat::EventTriggerType::PostGiveAttack, nullptr);
    // The text form has to match the enumerator's name exactly to reach the same listener, which
    // brings the count to 2.
    unit->TriggerEvent("PostGiveAttack", nullptr);
    EXPECT_EQ(counter.calls, 2);
}

TEST_F(UnitEntityTest, AttackCooldownCountsDownWithAttackSpeed) {
    struct Case {
        int attackSpeedBase;
        float coolTime;
        int frames;  // 0.1 s frames until it reaches 0
    };
    // An attack speed of 100 doubles the rate: each 0.1 s frame takes off 0.2 and 2.0 is gone
    // after 10 frames, against 20 at speed 0. A cooldown of zero or below is kept as it was set
    // and needs no frames.
    const std::vector<Case> cases = {{100, 2.0f, 10}, {0, 2.0f, 20}, {0, 0.0f, 0}, {0, -1.0f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attackSpeedBase);
        UnitEntity* unit = Make(-1);
        unit->mAttributeComponent->Set(AttributeType::AttackSpeedBase, c.attackSpeedBase);
        unit->mAttackComponent->SetCoolTime(c.coolTime);
        int frames = 0;
        // Repeated subtraction of 0.1f can leave a tiny rest instead of zero; the threshold keeps
        // that from costing an extra frame.
        while (unit->mAttackComponent->mAttackIntervalTime > 1e-4f && frames < 100) {
            unit->mAttackComponent->Update(0.1f);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames);
        if (c.coolTime <= 0) {
            EXPECT_EQ(unit->mAttackComponent->mAttackIntervalTime, c.coolTime);
        }
    }
    auto* attack = Make(-1)->mAttackComponent;
    attack->ResetCoolTime();
    // The 2.0 is what a unit made from an untouched asset resets to.
    EXPECT_EQ(attack->mAttackIntervalTime, 2.0f);
    attack->ClearCoolTime();
    EXPECT_EQ(attack->mAttackIntervalTime, 0.0f);
}

}  // namespace
