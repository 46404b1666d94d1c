/*
 * Checks how a farm mantis decides and acts: idle picks by random ticket, hunger, breeding,
 * walking speed, dragging and dropping. The tests script the random draws and call UpdateAI with a
 * chosen time, so a decision can be repeated exactly. A new idle decision needs the action reset
 * to Nothing and the wait timer at 0, which the tests restore before each pick. Drops follow the
 * sequence of a drag: controlled, released, then the finish of the move.
 */
#include "farm/BattleMantisObjectData.h"

#include <gtest/gtest.h>

#include "FarmTestBase.h"
#include "farm/BattleEffectFoodData.h"
#include "farm/EatExecution.h"
#include "farm/FunExecution.h"
#include "skill_assets/AttributeType.h"

namespace {

class BattleMantisObjectDataTest : public farm_test::FarmTestBase {
  protected:
    // The farm with its starting mantises, then the first one, idle and ready to decide.
    BattleMantisObjectData& FirstMantis() {
        StartFarm();
        BattleMantisObjectData& mantis = *Mantises().front();
        // Without a wait left, the next UpdateAI can decide at once, even when it is given a time
        // of 0.
        mantis.mWaitTimer = 0;
        mantis.mGoldCoolDownTimer = 5;
        return mantis;
    }
};

TEST_F(BattleMantisObjectDataTest, ARepeatedFunPickSauntersAndKeepsTheLastAction) {
    BattleMantisObjectData& mantis = FirstMantis();
    // A high value keeps hunger from deciding, as it does at 0, so the random draw settles the
    // action.
    mantis.CurHunger(1000);
    // 101..130 is "WoodenStake" of 261 tickets.
    Manager().BattleRandom().Script({120});
    mantis.UpdateAI(0);
    EXPECT_EQ(mantis.mCurMantisActionType, MantisActionType::Fun);
    EXPECT_EQ(mantis.mLastAction, "WoodenStake");
    // The second repeat shows that the saunter did not overwrite the last action. Had it been
    // stored as "Saunter", the same draw would count as new and start Fun again.
    for (int again = 0; again < 2; ++again) {
        mantis.mCurMantisActionType = MantisActionType::Nothing;
        mantis.mWaitTimer = 0;
        Manager().BattleRandom().Script({120});
        mantis.UpdateAI(0);
        EXPECT_EQ(mantis.mCurMantisActionType, MantisActionType::Saunter);
        EXPECT_EQ(mantis.mLastAction, "WoodenStake");
    }
}

TEST_F(BattleMantisObjectDataTest, TheIdlePicksFollowTheirTickets) {
    struct Case {
        double draw;
        MantisActionType action;
        const char* pick;
    };
    // The draws sit on the edges of the ranges: 0 to 100 saunters, 101 to 130 is WoodenStake, 131
    // to 160 is Flower and 161 to 260 is Eat. The pick "Eat" leads to the Fun action and not to
    // the Eat action.
    const Case cases[] = {
        {0, MantisActionType::Saunter, "Saunter"},   {100, MantisActionType::Saunter, "Saunter"},
        {101, MantisActionType::Fun, "WoodenStake"}, {131, MantisActionType::Fun, "Flower"},
        {160, MantisActionType::Fun, "Flower"},      {161, MantisActionType::Fun, "Eat"},
        {260, MantisActionType::Fun, "Eat"}};
    BattleMantisObjectData& mantis = FirstMantis();
    mantis.CurHunger(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        mantis.mCurMantisActionType = MantisActionType::Nothing;
        mantis.mWaitTimer = 0;
        // Cleared because neighbouring cases share a pick; the second Flower would otherwise count
        // as a repeat and turn into a saunter.
        mantis.mLastAction.clear();
        Manager().BattleRandom().Script({c.draw});
        mantis.UpdateAI(0);
        EXPECT_EQ(mantis.mCurMantisActionType, c.action);
        EXPECT_EQ(mantis.mLastAction, c.pick);
    }
}

TEST_F(BattleMantisObjectDataTest, WithFourOrFewerOwnedEveryMantisIsABestParent) {
    StartFarm();
    for (BattleMantisObjectData* mantis : Mantises()) EXPECT_TRUE(mantis->IsBestParent());
    // With at least one mantis from the start, four more take the farm above the limit of four,
    // and then just four of them may count as best parents.
    for (int i = 0; i < 4; ++i) Own("Mantis1");
    int best = 0;
    for (BattleMantisObjectData* mantis : Mantises()) best += mantis->IsBestParent() ? 1 : 0;
    EXPECT_EQ(best, 4);
}

TEST_F(BattleMantisObjectDataTest, AMotherWalksToHerNestAtTwiceHerSpeed) {
    BattleMantisObjectData& mantis = FirstMantis();
    EXPECT_FLOAT_EQ(mantis.GetMoveSpeed(), 1);
    mantis.SetPosWithOutZ({0, 0, 0});
    mantis.GotoBreed(0, nullptr);
    EXPECT_EQ(mantis.mCurMantisActionType, MantisActionType::Breed);
    EXPECT_FLOAT_EQ(mantis.GetMoveSpeed(), 2);
    // The slot is taken as soon as the walk begins, so a second mother cannot be sent to the same
    // one.
    EXPECT_EQ(Manager().GetFreeEggSlotIndex(), 1);  // slot 0 is reserved by her walk
    Manager().mIsIntrusion = true;
    // The two factors multiply: the walk to the nest doubles the speed of 1, and the intrusion
    // triples that to 6.
    EXPECT_FLOAT_EQ(mantis.GetMoveSpeed(), 6);
}

TEST_F(BattleMantisObjectDataTest, HungerDrainsPerMinuteStopsAtZeroAndIsReported) {
    BattleMantisObjectData& mantis = FirstMantis();
    mantis.mCurMantisActionType = MantisActionType::Saunter;
    mantis.CurHunger(500);
    // Half a minute at 400 a minute costs 200, so 500 becomes 300. The stored user record must
    // show the same value as the mantis.
    mantis.UpdateAI(30);  // -400 a minute
    EXPECT_FLOAT_EQ(mantis.CurHunger(), 300);
    EXPECT_FLOAT_EQ(UserModel::Instance().mMyMantisInfos.at(mantis.MantisUid()).hunger, 300);
    // A full minute would cost 400 with only 300 left, so the value has to stop at 0 and not reach
    // -100.
    mantis.UpdateAI(60);
    EXPECT_EQ(mantis.CurHunger(), 0);
    EXPECT_EQ(UserModel::Instance().mMyMantisInfos.at(mantis.MantisUid()).hunger, 0);
}

// Nothing edible has been added to the farm, so hunger at 0 leads to the hungry state with no
// action, and not to a walk.
TEST_F(BattleMantisObjectDataTest, AStarvingMantisWithoutFoodStandsHungry) {
    BattleMantisObjectData& mantis = FirstMantis();
    mantis.CurHunger(0);
    mantis.UpdateAI(0.1f);
    EXPECT_EQ(mantis.mMantisUnitState, MantisUnitState::HUNGRY);
    EXPECT_EQ(mantis.mCurMantisActionType, MantisActionType::Nothing);
}

TEST(BattleMantisObjectDataHeroTest, TheHeroStarPictureCountsGroupsOfFive) {
    struct Case {
        int star, picture, text;
    };
    // The picture is the star count divided by five and rounded up, the text the place within that
    // group. Star 7 gives picture 2 and text 2; star 10 closes its group and gives 2 and 5. Star 0
    // is the special case: picture 0, but text 5.
    const Case cases[] = {{10, 2, 5}, {7, 2, 2}, {0, 0, 5}, {1, 1, 1}, {5, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        EXPECT_EQ(BattleMantisObjectData::HeroStarPicture(c.star), c.picture);
        EXPECT_EQ(BattleMantisObjectData::HeroStarText(c.star), c.text);
    }
}

TEST_F(BattleMantisObjectDataTest, ADropOnTheLockedToadPutsTheMantisBack) {
    BattleMantisObjectData& mantis = FirstMantis();
    // The test only makes sense while the toad is locked, so it stops here otherwise.
    ASSERT_FALSE(GameFunction::IsUnlockToad(false));
    const size_t owned = UserModel::Instance().mMyMantisInfos.size();
    mantis.SetPosWithOutZ({5, -10, 0});
    mantis.StartControlled();
    mantis.EndControlled();
    mantis.ControllMoveFinishFunc();
    EXPECT_TRUE(Manager().IsInSaunterArea(mantis.mPos));
    // Neither the stored collection nor the mantis itself may change: the drop is undone and not
    // treated as giving the mantis away.
    EXPECT_EQ(UserModel::Instance().mMyMantisInfos.size(), owned);
    EXPECT_TRUE(mantis.mIsActive);
}

TEST_F(BattleMantisObjectDataTest, AMoveTogetherDropWithoutAPartnerGoesToTheTutorialSpot) {
    BattleMantisObjectData& mantis = FirstMantis();
    // Moves the others well away from the drop at (-5, -5), so none of them can be taken as the
    // partner.
    for (BattleMantisObjectData* other : Mantises())
        if (other != &mantis) other->SetPosWithOutZ({5, 2, 0});
    Manager().mIsGuideMoveTogether = true;
    mantis.SetPosWithOutZ({-5, -5, 0});
    mantis.StartControlled();
    mantis.EndControlled();
    mantis.ControllMoveFinishFunc();
    EXPECT_FLOAT_EQ(mantis.mPos.x, -2);
    EXPECT_FLOAT_EQ(mantis.mPos.y, 0);
    // The mantis is left idle with a wait between 1 and 2, so the bounds are checked and not an
    // exact value.
    EXPECT_GE(mantis.mWaitTimer, 1);
    EXPECT_LE(mantis.mWaitTimer, 2);
    EXPECT_EQ(mantis.mCurMantisActionType, MantisActionType::Nothing);
}

TEST_F(BattleMantisObjectDataTest, ADragEndsAWalkToFoodWithoutAGain) {
    BattleMantisObjectData& mantis = FirstMantis();
    auto food = std::make_unique<BattleEffectFoodData>();
    food->Init();
    food->mBoxState = 2;
    food->SetPosWithOutZ({3, 0, 0});
    food->mIsInitFinish = true;
    // The farm takes ownership of the food; the returned pointer is kept so the test can switch
    // the food off later.
    BattleEffectFoodData* lying = Manager().AddObject(std::move(food));
    mantis.CurHunger(400);
    // With food lying ready and hunger at 400, a decision with no time passing picks the walk to
    // the food.
    mantis.UpdateAI(0);
    ASSERT_EQ(mantis.mCurMantisActionType, MantisActionType::Eat);
    mantis.StartControlled();
    mantis.EndControlled();
    EXPECT_EQ(mantis.mCurMantisActionType, MantisActionType::Nothing);
    // Another mantis eats the food later: the dropped eating must not end anything of this one.
    mantis.StartSaunter(-5, -5);
    lying->mIsActive = false;
    mantis.UpdateAI(0.01f);
    EXPECT_EQ(mantis.mCurMantisActionType, MantisActionType::Saunter);
    // Hunger only drained a little in the 0.01 s, which shows that neither the drag nor the food's
    // end added anything.
    EXPECT_LT(mantis.CurHunger(), 400.0f);
}

}  // namespace
