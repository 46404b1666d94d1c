/*
 * Lets the scene start unit views and checks what comes of it: the unit each view builds, the
 * lists and hooks it reaches, the numbers mirrored back and the clean-up on reset. Place only
 * prepares a view, and the unit appears with the first Step, so whatever shapes the unit has to be
 * set between the two.
 */
#include "combat_framework/UnitViewBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CombatFixture.h"
#include "combat_framework/AttributeComponent.h"
#include "combat_framework/MasterEntity.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewComponent.h"
#include "engine/physics/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace {

using Vorn::Combat::AttributeType;
using Vorn::Combat::GroupType;
using Vorn::Combat::UnitEntity;

// A view that notes its hooks.
class HookView : public Vorn::Combat::UnitViewBase {
  public:
    std::vector<std::string> hooks;
    void OnInitAfter() override { hooks.push_back("OnInitAfter"); }
    void OnGameStart() override { hooks.push_back("OnGameStart"); }
};

class UnitViewBaseTest : public combat_test::ContextTest<> {
  protected:
    HookView* Place(GroupType group, bool isSelf = false) {
        auto* view = Scene().CreateObject("unit view")->AddComponent<HookView>();
        view->mUnitData = &mAsset;
        view->mGroupType = group;
        view->mIsSelf = isSelf;
        return view;
    }
    Vorn::Combat::UnitDataObject mAsset;
};

TEST_F(UnitViewBaseTest, StartingViewBuildsAndRegistersItsUnit) {
    // The parent is a bare entity that is never registered with the context, so it does not show
    // up in the team list checked below.
    auto* parent =
        Vorn::Combat::Entity::Create<UnitEntity>(static_cast<const Vorn::Combat::UnitDataObject*>(&mAsset));
    HookView* view = Place(GroupType::SelfTeam, true);
    view->mLevel = 3;
    view->mLeftTime = 4;
    view->mParentUnit = parent;
    // The 99 is read back as it stands, while the 20 shows up in another attribute: MaxHP becomes
    // 100 + 20 = 120.
    view->mAttributeModifyList = {{AttributeType::AttackPower, 99}, {AttributeType::MaxHPAdd, 20}};
    std::vector<UnitEntity*> built;
    // Units are announced while the step builds them, so the subscription has to come first.
    mContext->OnUnitInitAfter.Subscribe([&](UnitEntity* u) { built.push_back(u); });
    Step(1);

    UnitEntity* unit = view->mUnitEntity.Get();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->mUnitDataObject, &mAsset);
    EXPECT_EQ(unit->mUnitViewComponent->mUnitView.Get(), view);
    EXPECT_EQ(unit->mGroupType, GroupType::SelfTeam);
    EXPECT_EQ(unit->mLevel, 3);
    EXPECT_EQ(unit->mLeftTime, 4);
    EXPECT_EQ(unit->mParentUnit, parent);
    EXPECT_EQ(unit->mAttributeComponent->Get(AttributeType::AttackPower), 99);
    EXPECT_EQ(unit->mAttributeComponent->Get(AttributeType::MaxHP), 120);
    EXPECT_EQ(mContext->mSelfTeamList, std::vector<UnitEntity*>{unit});
    EXPECT_EQ(mContext->mPlayerUnit, unit);
    // Building calls only OnInitAfter; OnGameStart waits for StartBattle below, as the battle is
    // not running yet.
    EXPECT_EQ(view->hooks, std::vector<std::string>{"OnInitAfter"});
    EXPECT_EQ(built, std::vector<UnitEntity*>{unit});

    mContext->StartBattle();
    EXPECT_EQ(view->hooks, (std::vector<std::string>{"OnInitAfter", "OnGameStart"}));
}

TEST_F(UnitViewBaseTest, UnitBuiltWhileRunningStartsAtOnce) {
    // The battle is already running when the view starts, so both hooks follow in a single step,
    // still in the same order.
    mContext->StartBattle();
    HookView* view = Place(GroupType::EnemyTeam);
    Step(1);
    EXPECT_EQ(view->hooks, (std::vector<std::string>{"OnInitAfter", "OnGameStart"}));
    EXPECT_EQ(mContext->mEnemyTeamList.size(), 1u);
    EXPECT_EQ(mContext->mPlayerUnit, nullptr);
}

TEST_F(UnitViewBaseTest, MirrorsShowTheUnitsNumbers) {
    HookView* view = Place(GroupType::SelfTeam);
    // The first step builds the unit; the mirrors are read after a second one. The numbers
    // expected are those of an asset left at its defaults.
    Step(2);
    EXPECT_EQ(view->mHp, 100);
    EXPECT_EQ(view->mMaxHp, 100);
    EXPECT_EQ(view->mAttack, 10);
    EXPECT_FLOAT_EQ(view->mMoveSpeed, 5);
    EXPECT_FLOAT_EQ(view->mCritRate, 0.05f);
    EXPECT_EQ(view->mCritMulti, 150);
    EXPECT_FLOAT_EQ(view->mAttackInterval, 5.0f);
}

TEST_F(UnitViewBaseTest, ResetFreesTheUnitAndTakesTheViewAway) {
    HookView* view = Place(GroupType::SelfTeam);
    Step(1);
    // Both objects are watched through handles, which turn empty when their target is gone,
    // whereas the raw view pointer would dangle after the last step.
    engine::Handle<HookView> handle = view;
    Vorn::Combat::EntityHandle<UnitEntity> unit = view->mUnitEntity;
    mContext->ResetBattle();
    // The reset frees the unit at once, but the view lives until the next step. That is why view
    // can still be read on the following line.
    EXPECT_EQ(unit.Get(), nullptr);
    EXPECT_EQ(view->mUnitEntity.Get(), nullptr);
    EXPECT_EQ(Vorn::Combat::MasterEntity::LiveEntityCount(), 0);
    Step(1);
    EXPECT_FALSE(handle);
}

TEST_F(UnitViewBaseTest, AgentAndBodyAreAnsweredFromTheViewsObject) {
    HookView* bare = Place(GroupType::SelfTeam);
    HookView* equipped = Place(GroupType::SelfTeam);
    // Agent and body go on the view's own object before the step that builds the unit. The bare
    // view shows that a missing one is answered with null.
    auto* agent = equipped->GetGameObject()->AddComponent<engine::NavMeshAgent>();
    auto* body = equipped->GetGameObject()->AddComponent<engine::Rigidbody>();
    Step(1);
    EXPECT_EQ(bare->mUnitEntity->mUnitViewComponent->GetNavMeshAgent(), nullptr);
    EXPECT_EQ(bare->mUnitEntity->mUnitViewComponent->GetRigidbody(), nullptr);
    EXPECT_EQ(equipped->mUnitEntity->mUnitViewComponent->GetNavMeshAgent(), agent);
    EXPECT_EQ(equipped->mUnitEntity->mUnitViewComponent->GetRigidbody(), body);
}

}  // namespace
