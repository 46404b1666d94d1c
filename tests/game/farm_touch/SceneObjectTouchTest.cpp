/*
 * Taps the fixed things of the farm (nests, coins, trough, hole and tree) and checks what each one
 * opens, grants or switches. The fixture opens the farm, moves its mantis out of the way and
 * freezes time. Tests then change the UserModel or drop a coin, step so that the scene catches up,
 * and tap a world point. Results come from the recorded dialogs, tips and log, and from the scene
 * objects themselves. Several tests repeat one tap before and after a tutorial step starts, so
 * that the tutorial alone explains the difference.
 */
#include <gtest/gtest.h>

#include "FarmTouchTestBase.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BreedNestComponent.h"
#include "framework/Constant.h"
#include "model/EggSourceType.h"
#include "model/MantisEggInfo.h"

namespace {

using farm_touch_test::FarmTouchTestBase;

// Gold that was never granted has no entry and counts as 0. Using find keeps the lookup from
// adding one.
int64_t GoldOwned() {
    const auto& props = UserModel::Instance().mProps;
    const auto found = props.find(Constant::Gold_ID);
    return found == props.end() ? 0 : found->second;
}

class SceneObjectTouchTest : public FarmTouchTestBase {
  protected:
    void SetUp() override {
        FarmTouchTestBase::SetUp();
        OpenFarm(1);
        Place(Mantises()[0], 4, -7);  // away from the nests and the trough
        Freeze();
    }

    // An egg in a slot, ready or still counting down.
    static MantisEggInfo& LayEgg(int slot, int64_t downTime) {
        // Overwrites whatever egg the slot held. The assignment yields its left side, so the
        // reference returned is to the egg stored in the model, not to the local one. A downTime
        // of 0 makes a ready egg, 600 one that still counts down.
        MantisEggInfo egg;
        egg.slotIndex = slot;
        egg.quality = 102;
        egg.downTime = downTime;
        egg.childMantisInfo.ID = "Mantis1";
        return UserModel::Instance().mMantisEggInfos[slot] = egg;
    }

    // The centre of a nest's hit shape.
    engine::Vector3 NestPoint(int slot) const {
        const engine::Vector3 p = mFarm->GetNest(slot)->GetGameObject()->GetWorldPosition();
        return {p.x, p.y + 0.6f, 0};
    }

    // The first coin of the farm, dropped at a point and let land.
    BattleEffectGoldData* DropCoin(engine::Vector3 at, int64_t gold) {
        // The drop needs running time, so the freeze is lifted for 120 steps and then put back;
        // the coin's position can then be read and tapped without it moving in between.
        BreedManager::Instance().TimeScale(1);
        mFarm->CreateGoldUnit(at, 0, 1, gold, false, "");
        Step(120);
        Freeze();
        return BreedManager::Instance().GetNearestGold(nullptr);
    }
};

TEST_F(SceneObjectTouchTest, AReadyNestShowsTheReadySkeletonAndOpensWithSourceScene) {
    // Kept as a copy, so the quality compared at the end is the one laid here, whatever the tap
    // does to the model. The step after it lets the nest take up the new egg.
    const MantisEggInfo egg = LayEgg(0, 0);
    Step();
    BreedNestComponent* nest = mFarm->GetNest(0);
    EXPECT_TRUE(nest->mAnimEggFinish->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(nest->mAnimEggNormal->GetGameObject()->IsActiveSelf());
    mUi.TapWorld(NestPoint(0));
    ASSERT_EQ(DialogCount(Constant::CocoonBreakDialog), 1);
    const farm_touch_test::RequestedDialog& opened = mDialogs.back();
    // Each parameter is asserted to be present before it is dereferenced, since a lookup by the
    // wrong name or type would give null.
    ASSERT_NE(opened.Parameter<EggSourceType>("eggSourceType"), nullptr);
    EXPECT_EQ(*opened.Parameter<EggSourceType>("eggSourceType"), EggSourceType::Scene);
    ASSERT_NE(opened.Parameter<int>("slotIndex"), nullptr);
    EXPECT_EQ(*opened.Parameter<int>("slotIndex"), 0);
    ASSERT_NE(opened.Parameter<MantisEggInfo>("eggInfo"), nullptr);
    EXPECT_EQ(opened.Parameter<MantisEggInfo>("eggInfo")->quality, egg.quality);
    EXPECT_TRUE(LogContains("BreedNestComponent OnMouseUpAsButton OnMouseUpAsButton"));
}

TEST_F(SceneObjectTouchTest, ANestOpensACountingEggButNotAnEmptyOrHiddenOne) {
    LayEgg(1, 600);
    Step();
    mUi.TapWorld(NestPoint(1));
    EXPECT_EQ(DialogCount(Constant::CocoonBreakDialog), 1);  // still counting: the screen opens
    mUi.TapWorld(NestPoint(2));                              // no egg
    mFarm->GetNest(1)->mIsNeedShow = false;                  // the mother is still on her way
    mUi.TapWorld(NestPoint(1));
    // The count is still 1 from the first tap, so neither the empty nest nor the hidden one has
    // opened anything.
    EXPECT_EQ(DialogCount(Constant::CocoonBreakDialog), 1);
}

TEST_F(SceneObjectTouchTest, TheEggTutorialTakesTheNestTapThroughItsMaskAndFinishes) {
    LayEgg(0, 0);
    CoverWithDialog();
    mUi.TapWorld(NestPoint(0));
    // The control half of the test: with the dialog on top and no tutorial running, the very same
    // tap is swallowed.
    EXPECT_EQ(DialogCount(Constant::CocoonBreakDialog), 0);
    RunGuideStep(GuideCommand::FinishClickEgg);
    // The guide step is already waiting when the event starts the egg tutorial; the tap then opens
    // the screen, ends the step and clears mIsGuideClickEgg.
    mFarm->StartGuideEvent("BreedClickEgg");
    mUi.TapWorld(NestPoint(0));
    EXPECT_EQ(DialogCount(Constant::CocoonBreakDialog), 1);
    EXPECT_EQ(mGuide->GetCurGuideItem(), nullptr);
    EXPECT_FALSE(BreedManager::Instance().mIsGuideClickEgg);
}

TEST_F(SceneObjectTouchTest, TappingALyingCoinGrantsItsGold) {
    BattleEffectGoldData* coin = DropCoin({-2, -5, 0}, 30);
    ASSERT_NE(coin, nullptr);
    // Read after the coin has landed, so the difference of 30 comes from the tap and not from the
    // drop.
    const int64_t before = GoldOwned();
    mUi.TapWorld(coin->Pos());
    EXPECT_EQ(GoldOwned(), before + 30);
    EXPECT_TRUE(coin->mIsPick);
}

TEST_F(SceneObjectTouchTest, ACoinUnderADialogIsPickedOnlyInTheGoldTutorial) {
    BattleEffectGoldData* coin = DropCoin({-2, -5, 0}, 30);
    ASSERT_NE(coin, nullptr);
    CoverWithDialog();
    mUi.TapWorld(coin->Pos());
    EXPECT_FALSE(coin->mIsPick);
    RunGuideStep(GuideCommand::WaitPickGold);
    mFarm->StartGuideEvent("BreedPickStart");
    // Starting the event puts the guide object at the coin's x, so the coin must be lying there
    // before the event is sent.
    EXPECT_FLOAT_EQ(mFarm->mGuideGoldObject->GetTransform().localPosition.x, coin->Pos().x);
    mUi.TapWorld(coin->Pos());
    EXPECT_TRUE(coin->mIsPick);
    EXPECT_EQ(mGuide->GetCurGuideItem(), nullptr);
}

TEST_F(SceneObjectTouchTest, TheTroughSwitchesFoodModeAndItsLook) {
    const engine::Vector3 trough = mFarm->mAnimFood->GetGameObject()->GetWorldPosition();
    const engine::Vector3 tap{trough.x, trough.y + 0.9f, 0};
    mUi.TapWorld(tap);
    EXPECT_TRUE(BreedManager::Instance().mIsFoodMode);
    EXPECT_TRUE(mFarm->mFoodOpenObject->IsActiveSelf());
    // The same point is tapped again: the first tap turns food mode on and the second turns it
    // off, and the open look follows both times.
    mUi.TapWorld(tap);
    EXPECT_FALSE(BreedManager::Instance().mIsFoodMode);
    EXPECT_FALSE(mFarm->mFoodOpenObject->IsActiveSelf());
}

TEST_F(SceneObjectTouchTest, TheHoleOpensTheHeroDrawAndTheTreeTheCanteen) {
    mUi.TapWorld({0, 8.5f, 0});  // the tree's crown
    EXPECT_EQ(DialogCount(Constant::TalentCanteenDialog), 1);
    mFarm->ChangeCameraToHole();
    // The hole is tapped only after the camera has been sent to it and a frame has passed, as the
    // tap goes through the current view.
    Step();
    mUi.TapWorld({16, 0.5f, 0});
    ASSERT_EQ(DialogCount(Constant::DrawCardDialog), 1);
    EXPECT_FLOAT_EQ(mFarm->mTargetCameraOrthographicSize, 7.5f);
    EXPECT_TRUE(LogContains("BreedHoleComponent BreedHoleComponent BreedHoleComponent"));
    EXPECT_TRUE(LogContains("BreedTreeComponent BreedTreeComponent BreedTreeComponent"));
}

// Before their chapters the trough, the hole and the tree answer with the unlock tip.
TEST_F(SceneObjectTouchTest, LockedSceneObjectsShowTheUnlockTipAndOpenNothing) {
    // Set after the farm has opened, so the lock must be judged from the chapter at the time of
    // the tap.
    UserModel::Instance().mChapterID = 0;
    mUi.TapWorld({0, 8.5f, 0});
    mFarm->ChangeCameraToHole();
    Step();
    mUi.TapWorld({16, 0.5f, 0});
    EXPECT_TRUE(mDialogs.empty());
    // Without this check the loop below would pass on an empty list. The text it looks for is the
    // Chinese word for "unlock".
    EXPECT_GE(mTips.size(), 2u);
    for (const std::string& tip : mTips) EXPECT_NE(tip.find("解锁"), std::string::npos) << tip;
}

}  // namespace
