/*
 * Runs the mantises' actions on a started farm: pairing, laying eggs, eating and dropping coins,
 * along with the manager's choice of partners and nests. The fixture takes two mantises and calms
 * them, and each test then sets up only the condition it needs. Time moves by calling UpdateAI
 * with exact steps, so the moment at which an action changes can be pinned down. Where chance
 * would decide, the manager's random source is given a script, whose numbers are used up in the
 * order of the draws.
 */
#include <gtest/gtest.h>

#include "FarmTestBase.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/BattleEffectGoldData.h"
#include "farm/BreedExecution.h"
#include "farm/CreateGoldExecution.h"
#include "farm/LoveExecution.h"
#include "skill_assets/AttributeType.h"
#include "tables/StaticDataInterface.h"

namespace {

class FarmBehavioursTest : public farm_test::FarmTestBase {
  protected:
    void SetUp() override {
        FarmTestBase::SetUp();
        StartFarm();
        std::vector<BattleMantisObjectData*> mantises = Mantises();
        // A failure here keeps the test body from running, so mA and mB are never used as null.
        ASSERT_GE(mantises.size(), 2u);
        mA = mantises[0];
        mB = mantises[1];
        for (BattleMantisObjectData* m : mantises) {
            // A long gold cool-down and a high hunger value keep the mantises from dropping coins
            // or looking for food by themselves. A test that wants either one lowers the value.
            m->mGoldCoolDownTimer = 1000;
            m->mWaitTimer = 0;
            m->CurHunger(900);
        }
    }

    // Steps both mantises' decision steps (and their actions) by dt.
    void StepBoth(float dt) {
        mA->UpdateAI(dt);
        mB->UpdateAI(dt);
    }

    BattleEffectFoodData* LyingFood(engine::Vector3 at) {
        auto food = std::make_unique<BattleEffectFoodData>();
        food->Init();
        // Puts the food on the ground straight away, without its throw. The state is set after
        // Init so that Init cannot overwrite it.
        food->mBoxState = 2;
        food->mIsInitFinish = true;
        food->SetPosWithOutZ(at);
        return Manager().AddObject(std::move(food));
    }

    BattleMantisObjectData* mA = nullptr;
    BattleMantisObjectData* mB = nullptr;
};

TEST_F(FarmBehavioursTest, ADropPairingTalksInTheSameFrame) {
    mA->SetPosWithOutZ({0, 0, 0});
    mB->SetPosWithOutZ({0.9f, 0, 0});
    // These three calls replay a drag with the finger. The pairing is made by the last one, and it
    // must reach mB too, which was never touched.
    mA->StartControlled();
    mA->EndControlled();
    mA->ControllMoveFinishFunc();
    ASSERT_EQ(mA->mCurMantisActionType, MantisActionType::Love);
    ASSERT_EQ(mB->mCurMantisActionType, MantisActionType::Love);
    StepBoth(1.0f / 60);
    auto* love = dynamic_cast<LoveExecution*>(mA->mCurAction.get());
    ASSERT_NE(love, nullptr);
    EXPECT_EQ(love->mLoveState, 1);
    // mA stands on the left, so the pair faces each other only if it looks right and mB looks
    // left.
    EXPECT_EQ(mA->mCurDirection, BattleObjectDirectionType::RIGHT);
    EXPECT_EQ(mB->mCurDirection, BattleObjectDirectionType::LEFT);
}

TEST_F(FarmBehavioursTest, AnAutomaticPairingWalksUntilWithinOne) {
    UserModel::Instance().mIsOpenAutoBreed = true;
    mA->SetPosWithOutZ({-2.5f, 0, 0});
    mB->SetPosWithOutZ({2.5f, 0, 0});
    // The order of the numbers matters: the first draw picks the partner, the second decides who
    // is the mother.
    Manager().BattleRandom().Script({0, 10});  // the best partner, and the mother: this mantis
    mA->GotoLove(true);
    ASSERT_EQ(mB->mCurMantisActionType, MantisActionType::Love);
    EXPECT_EQ(Manager().mAutoBreedTimer, 20);
    auto* love = dynamic_cast<LoveExecution*>(mA->mCurAction.get());
    ASSERT_NE(love, nullptr);
    StepBoth(0.5f);
    EXPECT_EQ(love->mLoveState, 0);
    int frames = 0;
    // The limit of 400 steps, 40 s of farm time, ends the loop if the two never meet.
    while (love->mLoveState == 0 && frames < 400) {
        StepBoth(0.1f);
        ++frames;
    }
    EXPECT_EQ(love->mLoveState, 1);
    EXPECT_LE(std::abs(mA->mPos.x - mB->mPos.x), 1.0f + 0.21f);
    // More than ten steps of 0.1 s shows that they walked over a second and were not simply placed
    // together.
    EXPECT_GT(frames, 10);
}

TEST_F(FarmBehavioursTest, TheEggShowsHalfASecondAfterArrivalAndHungerIsPaidATenthLater) {
    BreedNestComponent* nest = mFarm->GetNest(0);
    nest->mIsNeedShow = false;
    mA->mCurMantisActionType = MantisActionType::Love;
    mA->GotoBreed(0, mB);
    // Standing on the nest already, the mother arrives in a step of no length, so none of the half
    // second is used up before the count starts.
    mA->SetPosWithOutZ(nest->GetGameObject()->GetWorldPosition());
    mA->UpdateAI(0);  // arrives: the breeding starts
    auto* breed = dynamic_cast<BreedExecution*>(mA->mCurAction.get());
    ASSERT_NE(breed, nullptr);
    mA->UpdateAI(0.25f);
    // 0.25 + 0.24 = 0.49 s is still too early; the 0.01 that follows completes the half second and
    // shows the egg.
    mA->UpdateAI(0.24f);
    EXPECT_FALSE(nest->mIsNeedShow);
    mA->UpdateAI(0.01f);
    EXPECT_TRUE(nest->mIsNeedShow);
    const float before = mA->CurHunger();
    // Hunger falls by 400 a minute, about 6.67 a second. The first 0.1 s therefore costs only
    // 0.67, and the egg's 100 is taken in the third step, on top of the 1.0 drained by then.
    const float drain = 400.0f / 60;
    mA->UpdateAI(0.05f);  // hands over
    mA->UpdateAI(0.05f);
    EXPECT_NEAR(mA->CurHunger(), before - 0.1f * drain, 0.01f);
    EXPECT_EQ(mA->mCurMantisActionType, MantisActionType::Breed);
    mA->UpdateAI(0.05f);
    EXPECT_NEAR(mA->CurHunger(), before - 0.15f * drain - 100, 0.01f);
    EXPECT_EQ(mA->mCurMantisActionType, MantisActionType::Nothing);
}

TEST_F(FarmBehavioursTest, TheSecondEaterIdlesWhenTheFoodIsGone) {
    LyingFood({0, -2, 0});
    // mA is 1 away from the food and mB is 4 away, so mA gets there first and mB is still on its
    // way when the food goes.
    mA->SetPosWithOutZ({0, -1, 0});
    mB->SetPosWithOutZ({0, 2, 0});
    mA->CurHunger(400);
    mB->CurHunger(400);
    // A step of no length lets both choose the same food without moving.
    StepBoth(0);
    ASSERT_EQ(mA->mCurMantisActionType, MantisActionType::Eat);
    ASSERT_EQ(mB->mCurMantisActionType, MantisActionType::Eat);
    for (int i = 0; i < 30 && mB->mCurMantisActionType == MantisActionType::Eat; ++i) StepBoth(0.1f);
    EXPECT_EQ(mB->mCurMantisActionType, MantisActionType::Nothing);
    EXPECT_EQ(mB->mMantisUnitState, MantisUnitState::IDLE);
    EXPECT_EQ(mA->mCurMantisActionType, MantisActionType::Eat);
    for (int i = 0; i < 50; ++i) mA->UpdateAI(0.1f);
    // Eating has to bring in more than the steady drain takes away over the same time.
    EXPECT_GT(mA->CurHunger(), 400);
}

TEST_F(FarmBehavioursTest, TheCoinDropsAfterTwoSecondsAndTheNextCoolDownIsDrawnAroundTheBase) {
    FinishGuideGroup(102);
    // Turns the configured coins a minute into seconds for each coin. A setting of 4 would give a
    // base of 15 s and allow a new cool-down from 12 to 18 s.
    const float base = 60 / StaticDataInterface::Configs.GetFloatDataById("BreedSceneGoldCount");
    mA->mGoldCoolDownTimer = 0;
    mA->mCurMantisActionType = MantisActionType::Nothing;
    // The script is empty, so the draw is not fixed and the cool-down is checked as a range.
    Manager().BattleRandom().Script({});
    mA->UpdateAI(0);
    ASSERT_EQ(mA->mCurMantisActionType, MantisActionType::Gold);
    auto* gold = dynamic_cast<CreateGoldExecution*>(mA->mCurAction.get());
    ASSERT_NE(gold, nullptr);
    mA->UpdateAI(1.0f);
    // At 1.99 s the coin must still be held back; the next 0.01 completes the two seconds.
    mA->UpdateAI(0.99f);
    EXPECT_EQ(gold->mCreateGoldState, 1);
    mA->UpdateAI(0.01f);
    EXPECT_EQ(gold->mCreateGoldState, 2);
    mA->UpdateAI(0.05f);
    mA->UpdateAI(0.1f);
    EXPECT_EQ(mA->mCurMantisActionType, MantisActionType::Nothing);
    EXPECT_GE(mA->mGoldCoolDownTimer, 0.8f * base);
    EXPECT_LE(mA->mGoldCoolDownTimer, 1.2f * base);
}

TEST_F(FarmBehavioursTest, AMotherWalkingToHerNestIsNoDropPartner) {
    mA->SetPosWithOutZ({0, 0, 0});
    mB->SetPosWithOutZ({0.5f, 0, 0});
    mB->GotoBreed(1, nullptr);
    EXPECT_EQ(Manager().GetWillLoveMantis(mA), nullptr);
    // The distance is unchanged, so it is only the mother's current action that ruled her out.
    mB->mCurMantisActionType = MantisActionType::Nothing;
    EXPECT_EQ(Manager().GetWillLoveMantis(mA), mB);
}

TEST_F(FarmBehavioursTest, AMotherLeavingOnHerWayGivesTheNestItsEggBack) {
    // A mantis can leave by uid or by unit key, and both ways must free the nest. Each round takes
    // another mother, as the first is inactive afterwards.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        BreedNestComponent* nest = mFarm->GetNest(2);
        // Cleared in each round, or the second would pass on the egg left by the first.
        nest->mIsNeedShow = false;
        BattleMantisObjectData* mother = byKey ? mB : mA;
        mother->GotoBreed(2, nullptr);
        if (byKey)
            Manager().DestroyUnitByKey(mother->mUniqueKey);
        else
            Manager().RemoveMantisByUid(mother->MantisUid());
        EXPECT_TRUE(nest->mIsNeedShow);
        EXPECT_FALSE(mother->mIsActive);
    }
}

TEST_F(FarmBehavioursTest, PartnerChoice) {
    // A single mantis has no partner; the best partner is drawn among the three best and none when
    // the drawn one is busy.
    for (BattleMantisObjectData* m : Mantises())
        if (m != mA) m->mBreedCoolDownTimer = 5;
    EXPECT_EQ(Manager().GetBestMantisExceptSelect(mA), nullptr);
    for (BattleMantisObjectData* m : Mantises()) m->mBreedCoolDownTimer = 0;
    // Three more mantises leave at least four candidates besides mA, more than the three that are
    // drawn from.
    for (int i = 0; i < 3; ++i) Own("Mantis1");
    std::vector<BattleMantisObjectData*> all = Mantises();
    ASSERT_GE(all.size(), 5u);
    for (int draw = 0; draw < 3; ++draw) {
        Manager().BattleRandom().Script({static_cast<double>(draw)});
        BattleMantisObjectData* best = Manager().GetBestMantisExceptSelect(mA);
        ASSERT_NE(best, nullptr);
        EXPECT_NE(best, mA);
    }
    Manager().BattleRandom().Script({0});
    BattleMantisObjectData* first = Manager().GetBestMantisExceptSelect(mA);
    // The same draw picks the same mantis again, which is now busy. The answer has to be none,
    // with no move on to the next best.
    first->mCurMantisActionType = MantisActionType::Fun;
    Manager().BattleRandom().Script({0});
    EXPECT_EQ(Manager().GetBestMantisExceptSelect(mA), nullptr);
}

TEST_F(FarmBehavioursTest, TheFreeSlotSkipsAReservedOne) {
    EXPECT_EQ(Manager().GetFreeEggSlotIndex(), 0);
    // Setting off is enough to reserve the nest, although no egg lies there yet; otherwise two
    // mothers could head for one slot.
    mA->GotoBreed(0, nullptr);
    EXPECT_EQ(Manager().GetFreeEggSlotIndex(), 1);
}

}  // namespace
