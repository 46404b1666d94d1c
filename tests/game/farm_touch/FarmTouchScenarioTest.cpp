/*
 * Plays the farm through simulated drags and taps and checks what each gesture leaves in the user
 * model, the farm's objects and the recorded dialogs and sounds. A test may set mArrange first,
 * since OpenFarm runs it on the prepared model before the farm is opened. It then places or looks
 * up units, notes a starting amount, makes the gesture and steps frames with RunUntil until the
 * outcome appears or the time is up. Results are compared with the noted amount, so they don't
 * depend on what the prepared model holds.
 */
#include <gtest/gtest.h>

#include "FarmTouchTestBase.h"
#include "farm/BattleButterflyObjectData.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BattleGolderObjectData.h"
#include "farm/BattleIntruderObjectData.h"
#include "farm/BreedNestComponent.h"
#include "framework/Constant.h"
#include "model/GameFunction.h"
#include "model/MyMantisInfo.h"
#include "skill_assets/AttributeType.h"

namespace {

using farm_touch_test::FarmTouchTestBase;

// A prop with no entry counts as 0, so a difference can be taken even before the first one is
// gained.
int64_t PropOwned(const char* id) {
    const auto& props = UserModel::Instance().mProps;
    const auto found = props.find(id);
    return found == props.end() ? 0 : found->second;
}

// The farm played as a player would, by touch, with the farm running at its own pace.
class FarmTouchScenarioTest : public FarmTouchTestBase {
  protected:
    static BreedManager& Manager() { return BreedManager::Instance(); }
};

TEST_F(FarmTouchScenarioTest, DraggingOneMantisOntoAnotherPairsThemAndTheEggShowsInItsNest) {
    OpenFarm(2);
    const auto units = Mantises();
    Place(units[0], -4, -6);
    Place(units[1], 2, -6);
    // The drag starts on the body, 0.6 above the feet, and ends 0.3 beside the other mantis's
    // position, so the drop need not be exact.
    mUi.DragWorld(BodyOf(units[0]), {units[1]->Pos().x + 0.3f, units[1]->Pos().y, 0});
    auto& eggs = UserModel::Instance().mMantisEggInfos;
    // The egg record in the model comes first and its key names the nest; the nest's egg object is
    // waited for separately below.
    ASSERT_TRUE(RunUntil([&] { return !eggs.empty(); }, 20)) << "no egg laid after the pairing drop";
    const int slot = eggs.begin()->first;
    BreedNestComponent* nest = mFarm->GetNest(slot);
    ASSERT_NE(nest, nullptr);
    EXPECT_TRUE(RunUntil([&] { return nest->mEggObject->IsActiveSelf(); }, 30))
        << "the egg never showed in nest " << slot;
}

TEST_F(FarmTouchScenarioTest, ADropOnTheOpenToadSellsTheMantis) {
    OpenFarm(4);  // a sale keeps two mantises of two species and the strongest
    // The uid is kept by value because the sale removes the model's record, which the check after
    // the drop looks up.
    const int64_t uid = GameFunction::SortMantisByFightPower().back()->uid;
    BattleMantisObjectData* sold = nullptr;
    for (BattleMantisObjectData* unit : Mantises())
        if (unit->mMyMantisInfo->uid == uid) sold = unit;
    ASSERT_NE(sold, nullptr);
    const int64_t gold = PropOwned(Constant::Gold_ID);
    mUi.DragWorld(BodyOf(sold), {5, -10, 0});
    Step(5);
    EXPECT_FALSE(UserModel::Instance().mMyMantisInfos.contains(uid));
    EXPECT_GT(PropOwned(Constant::Gold_ID), gold);
}

TEST_F(FarmTouchScenarioTest, ADropOnTheLockedToadPutsTheMantisBack) {
    OpenFarm(1, 5);  // the toad opens at chapter 8
    BattleMantisObjectData* mantis = Mantises()[0];
    mUi.DragWorld(BodyOf(mantis), {5, -10, 0});
    Step(5);
    EXPECT_TRUE(UserModel::Instance().mMyMantisInfos.contains(mantis->mMyMantisInfo->uid));
    // The drop point's y of -10 lies below the wandering area's lower edge of -9, so this holds
    // only if the mantis was moved back.
    EXPECT_TRUE(Manager().IsInSaunterArea(mantis->Pos()));
}

TEST_F(FarmTouchScenarioTest, FoodModeOnTheTroughThenAReleaseOnTheFieldThrowsFoodThatIsEaten) {
    OpenFarm(1);
    BattleMantisObjectData* mantis = Mantises()[0];
    // Sets a known hunger, so that any rise above 300 at the end shows the meal counted.
    mantis->SetAttribute(AttributeType::CurHunger, 300);
    const engine::Vector3 trough = mFarm->mAnimFood->GetGameObject()->GetWorldPosition();
    mUi.TapWorld({trough.x, trough.y + 0.9f, 0});
    ASSERT_TRUE(Manager().mIsFoodMode);
    const int64_t food = UserModel::Instance().mFoodCount;
    mUi.TapWorld({-3, -2, 0});
    EXPECT_EQ(UserModel::Instance().mFoodCount, food - 1);
    // Waiting for the food to appear must come first; otherwise the next wait would succeed at
    // once, with no food thrown yet.
    ASSERT_TRUE(RunUntil([] { return First<BattleEffectFoodData>() != nullptr; }, 1));
    EXPECT_TRUE(RunUntil([] { return First<BattleEffectFoodData>() == nullptr; }, 30))
        << "the food was never eaten";
    EXPECT_TRUE(RunUntil([&] { return mantis->Attribute(AttributeType::CurHunger) > 300; }, 10));
}

TEST_F(FarmTouchScenarioTest, TapsAndTheDefenderKillTheIntruderItsRewardIsShownOnceAndTheWarningHides) {
    mArrange = [](UserModel& model) {
        model.mStrengthInfos[StrengthType::UnicornBeetle] = 1;
        model.mStrengthInfos[StrengthType::DriveAwayEnemyPower] = 10;
    };
    OpenFarm(2, 17);  // the defender comes at chapter 17
    Manager().StartIntrusion();
    Step(2);
    auto* intruder = dynamic_cast<BattleIntruderObjectData*>(Manager().mIntruder);
    ASSERT_NE(intruder, nullptr);
    EXPECT_TRUE(mFarm->mWarningObject->IsActiveSelf());
    const float full = intruder->Attribute(AttributeType::Hp);
    mUi.TapWorld(BodyOf(intruder));
    // Exact equality needs this one tap to be the only damage so far, so it is checked before the
    // defender has had time to strike.
    EXPECT_FLOAT_EQ(intruder->Attribute(AttributeType::Hp), full - Manager().GetDriveAwayEnemyPower());
    EXPECT_EQ(SoundCount(BreedMantisComponent::kHitSound), 1);
    int frames = 0;
    // The condition runs once per frame and also does the tapping, on every tenth call, leaving
    // the defender to strike in between.
    const bool killed = RunUntil(
        [&] {
            if (intruder->Attribute(AttributeType::Hp) <= 0) return true;
            if (++frames % 10 == 0) mUi.TapWorld(BodyOf(intruder));
            return false;
        },
        60);
    ASSERT_TRUE(killed) << "the intruder still has " << intruder->Attribute(AttributeType::Hp) << " hp";
    EXPECT_EQ(DialogCount(Constant::ShowRewardPropsDialog), 1);
    mUi.TapWorld(BodyOf(intruder));  // during its death fade: the hit changes nothing
    EXPECT_LE(intruder->Attribute(AttributeType::Hp), 0);
    ASSERT_TRUE(RunUntil([] { return !Manager().mIsIntrusion; }, 5)) << "the intrusion never ended";
    EXPECT_FALSE(mFarm->mWarningObject->IsActiveSelf());
    // Gives a second reward request half a second to turn up before the count is checked again.
    Step(30);
    EXPECT_EQ(DialogCount(Constant::ShowRewardPropsDialog), 1);  // the reward is shown once
}

TEST_F(FarmTouchScenarioTest, TheUpgradedSnailPicksALyingCoin) {
    mArrange = [](UserModel& model) { model.mStrengthInfos[StrengthType::Snail] = 1; };
    OpenFarm(1);
    ASSERT_NE(First<BattleGolderObjectData>(), nullptr);
    mFarm->CreateGoldUnit({-2, -5, 0}, 0, 1, 7, false, "");
    const int64_t gold = PropOwned(Constant::Gold_ID);
    ASSERT_TRUE(RunUntil([] { return First<BattleEffectGoldData>() != nullptr; }, 1));
    BattleEffectGoldData* coin = First<BattleEffectGoldData>();
    EXPECT_TRUE(RunUntil([&] { return coin->mIsPick; }, 60)) << "the snail never picked the coin";
    // Checked as soon as the flag is seen, without another step, so the coin's 7 gold must already
    // be in the model.
    EXPECT_EQ(PropOwned(Constant::Gold_ID), gold + 7);
}

TEST_F(FarmTouchScenarioTest, TappingTheFlutteringButterflyGivesItsExperience) {
    mArrange = [](UserModel& model) {
        model.mStrengthInfos[StrengthType::Butterfly] = 1;
        model.mButterflyCD = 0;
    };
    OpenFarm(1);
    auto* butterfly = First<BattleButterflyObjectData>();
    ASSERT_NE(butterfly, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !butterfly->mIsWait; }, 5));
    Step(60);  // out over the field
    const int64_t exp = PropOwned(Constant::Exp_ID);
    // With a reward of 0 the equality below would hold even if the tap did nothing.
    ASSERT_GT(BattleButterflyObjectData::RewardExp(), 0);
    mUi.TapWorld(BodyOf(butterfly));
    EXPECT_EQ(PropOwned(Constant::Exp_ID), exp + BattleButterflyObjectData::RewardExp());
    EXPECT_GT(UserModel::Instance().mButterflyCD, 0);  // its cool-down starts again
    mUi.TapWorld(BodyOf(butterfly));                   // flying back or waiting: nothing
    EXPECT_EQ(PropOwned(Constant::Exp_ID), exp + BattleButterflyObjectData::RewardExp());
}

}  // namespace
