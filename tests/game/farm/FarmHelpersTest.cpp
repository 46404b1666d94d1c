#include <gtest/gtest.h>

#include <cmath>

#include "FarmHelperTestBase.h"
#include "farm/BattleButterflyObjectData.h"
#include "farm/BattleDefenderObjectData.h"
#include "farm/BattleGolderObjectData.h"
#include "farm/BattleIntruderObjectData.h"
#include "framework/Constant.h"

namespace {

class FarmHelpersTest : public farm_test::FarmHelperTestBase {
  protected:
    void SetUp() override {
        FarmHelperTestBase::SetUp();
        StartFarm();
    }

    // Steps a creature's own step by dt until done() holds; answers the seconds it took (or -1).
    template <typename Creature, typename Done>
    static float StepUntil(Creature& creature, float dt, float limit, Done done) {
        for (float t = 0; t <= limit; t += dt) {
            if (done()) return t;
            creature.UpdateAI(dt);
        }
        return -1;
    }
};

// A coin of 30 gold with "BasePickTime" 1 and snail power 10 takes 3 s of picking, half in crazy
// mode; the snail stands at the coin from the first picking step.
TEST_F(FarmHelpersTest, TheSnailPicksACoinInTheTimeItsSizeAndTheSnailsPowerGive) {
    SetConfig("BasePickTime", "1");
    SetUpgradeValue(StrengthType::Snail, 10);
    EXPECT_FLOAT_EQ(BattleGolderObjectData::GetNeedUseTime(30), 3);
    struct Case {
        bool crazy;
        float seconds;
    };
    for (const Case& c : {Case{false, 3}, Case{true, 1.5f}}) {
        SCOPED_TRACE(c.crazy ? "crazy" : "plain");
        Crazy(c.crazy);
        BattleGolderObjectData* snail = Manager().CreateGolderData();
        snail->SetPos({2, -2, 0});
        BattleEffectGoldData* coin = LyingCoin({2.2f, -2, 0}, 30);
        const int64_t before = Held(Constant::Gold_ID);
        snail->UpdateAI(0.25f);  // chooses the coin
        ASSERT_EQ(snail->mTarBattleEffectGoldData, coin);
        const float took = StepUntil(*snail, 0.25f, 10, [coin] { return coin->mIsPick; });
        EXPECT_FLOAT_EQ(took, c.seconds);
        EXPECT_TRUE(coin->mIsWoNiuPIcking);
        EXPECT_EQ(snail->mMantisUnitState, MantisUnitState::IDLE);
        EXPECT_EQ(Held(Constant::Gold_ID), before + 30);
        coin->mIsActive = false;
        snail->mIsActive = false;
    }
}

// Coins only flying or leaving: the snail neither picks nor wanders; with none at all it wanders.
TEST_F(FarmHelpersTest, TheSnailStandsWhileCoinsAreOnlyFlyingAndWandersWithoutCoins) {
    SetUpgradeValue(StrengthType::Snail, 10);
    BattleGolderObjectData* snail = Manager().CreateGolderData();
    snail->mWaitTimer = 0;
    BattleEffectGoldData* coin = LyingCoin({0, 0, 0}, 5);
    coin->mBoxState = BattleEffectGoldData::kFlying;
    for (int i = 0; i < 8; ++i) snail->UpdateAI(0.25f);
    EXPECT_EQ(snail->mTarBattleEffectGoldData, nullptr);
    EXPECT_EQ(snail->mCurMantisActionType, MantisActionType::Nothing);
    EXPECT_EQ(snail->mMantisUnitState, MantisUnitState::IDLE);
    coin->mIsActive = false;
    snail->UpdateAI(0.25f);
    EXPECT_EQ(snail->mCurMantisActionType, MantisActionType::Saunter);
}

// With the shipped power 0 a pick would never end and the held coin never expire: the snail leaves
// the coins alone and wanders.
TEST_F(FarmHelpersTest, ASnailWithoutPowerChoosesNoCoinAndWanders) {
    SetUpgradeValue(StrengthType::Snail, 0);
    BattleGolderObjectData* snail = Manager().CreateGolderData();
    snail->mWaitTimer = 0;
    BattleEffectGoldData* coin = LyingCoin({0, 0, 0}, 5);
    snail->UpdateAI(0.25f);
    EXPECT_EQ(snail->mTarBattleEffectGoldData, nullptr);
    EXPECT_FALSE(coin->mIsWoNiuPIcking);
    EXPECT_EQ(snail->mCurMantisActionType, MantisActionType::Saunter);
}

// A wander taken over by the walk to a coin ends, so the snail wanders again once the coin is gone.
TEST_F(FarmHelpersTest, AWanderTakenOverByACoinEndsAndTheSnailWandersAgainAfterwards) {
    SetUpgradeValue(StrengthType::Snail, 10);
    BattleGolderObjectData* snail = Manager().CreateGolderData();
    snail->SetPos({-5, -8, 0});
    snail->mWaitTimer = 0;
    snail->UpdateAI(0.25f);
    ASSERT_EQ(snail->mCurMantisActionType, MantisActionType::Saunter);
    BattleEffectGoldData* coin = LyingCoin({5, 2, 0}, 5);
    snail->UpdateAI(0.25f);  // chooses
    snail->UpdateAI(0.25f);  // walks
    EXPECT_EQ(snail->mCurMantisActionType, MantisActionType::Nothing);
    EXPECT_EQ(snail->mMantisUnitState, MantisUnitState::WALK);
    coin->mIsActive = false;
    snail->mWaitTimer = 0;
    snail->UpdateAI(0.25f);
    snail->UpdateAI(0.25f);
    EXPECT_EQ(snail->mCurMantisActionType, MantisActionType::Saunter);
}

// The defender walks to the intruder, hits it the moment it is within 1 and again 2 s later, twice
// as hard in crazy mode, and goes back to wandering once the intrusion is over.
TEST_F(FarmHelpersTest, TheDefenderHitsOnArrivalAndEveryTwoSeconds) {
    SetUpgradeValue(StrengthType::UnicornBeetle, 7);
    for (const bool crazy : {false, true}) {
        SCOPED_TRACE(crazy ? "crazy" : "plain");
        Crazy(crazy);
        BattleIntruderObjectData* intruder = Manager().CreateBossData("Intruder1");
        intruder->SetAttribute(AttributeType::MaxHp, 1000);
        intruder->SetAttribute(AttributeType::Hp, 1000);
        intruder->SetPos({0, 0, 0});
        Manager().mIntruder = intruder;
        Manager().mIsIntrusion = true;
        BattleDefenderObjectData* defender = Manager().CreateDefenderData();
        defender->SetPos({3, 0, 0});
        const float damage = crazy ? 14 : 7;
        const float arrived = StepUntil(*defender, 0.25f, 5,
                                        [intruder] { return intruder->Attribute(AttributeType::Hp) < 1000; });
        EXPECT_GT(arrived, 0);
        EXPECT_LT(std::abs(defender->mPos.x - intruder->mPos.x), BattleDefenderObjectData::kReach);
        EXPECT_FLOAT_EQ(intruder->Attribute(AttributeType::Hp), 1000 - damage);
        const float next = StepUntil(*defender, 0.25f, 5, [intruder, damage] {
            return intruder->Attribute(AttributeType::Hp) < 1000 - damage;
        });
        EXPECT_FLOAT_EQ(next, 2);
        Manager().mIsIntrusion = false;
        defender->mWaitTimer = 0;
        defender->UpdateAI(0.25f);
        EXPECT_EQ(defender->mCurMantisActionType, MantisActionType::Saunter);
        intruder->mIsActive = false;
        defender->mIsActive = false;
    }
}

TEST_F(FarmHelpersTest, TheButterflyWaitsAtItsPostUntilItsCoolDownEnds) {
    BattleButterflyObjectData* butterfly = Manager().CreateButterflyData();
    EXPECT_FLOAT_EQ(butterfly->mPos.x, 7);
    EXPECT_FLOAT_EQ(butterfly->mPos.y, 2);
    UserModel::Instance().mButterflyCD = 30;
    for (int i = 0; i < 20; ++i) butterfly->UpdateAI(0.25f);
    EXPECT_TRUE(butterfly->mIsWait);
    EXPECT_EQ(butterfly->mCurMantisActionType, MantisActionType::Nothing);
    UserModel::Instance().mButterflyCD = 0;
    butterfly->UpdateAI(0.25f);
    EXPECT_FALSE(butterfly->mIsWait);
    for (int i = 0; i < 9; ++i) butterfly->UpdateAI(0.25f);  // its first pause of 2 s, then off
    EXPECT_EQ(butterfly->mCurMantisActionType, MantisActionType::Saunter);
    const float x = butterfly->mPos.x, y = butterfly->mPos.y;
    EXPECT_TRUE(x >= -5 && x <= 7 && y >= -2 && y <= 2);
}

// A tap gives the truncated upgrade value as experience (doubled in crazy mode) once, restarts the
// cool-down and sends the butterfly home; a tap while it waits or flies back gives nothing.
TEST_F(FarmHelpersTest, TheButterflysRewardIsGivenOnceAndNotWhileWaitingOrReturning) {
    SetUpgradeValue(StrengthType::Butterfly, 25.7f);
    BattleButterflyObjectData* butterfly = Manager().CreateButterflyData();
    const int64_t start = Held(Constant::Exp_ID);
    butterfly->GetReward();
    EXPECT_EQ(Held(Constant::Exp_ID), start);
    butterfly->mIsWait = false;
    butterfly->GetReward();
    EXPECT_EQ(Held(Constant::Exp_ID), start + 25);
    EXPECT_TRUE(butterfly->mIsNeedWait);
    EXPECT_GT(UserModel::Instance().mButterflyCD, 0);
    butterfly->GetReward();
    EXPECT_EQ(Held(Constant::Exp_ID), start + 25);
    StepUntil(*butterfly, 0.25f, 30, [butterfly] { return butterfly->mIsWait; });
    EXPECT_TRUE(butterfly->mIsWait);
    EXPECT_FALSE(butterfly->mIsNeedWait);
    EXPECT_FLOAT_EQ(butterfly->mPos.x, 7);
    EXPECT_FLOAT_EQ(butterfly->mPos.y, 2);
}

// In crazy mode the butterfly collects double in the frame its cool-down reaches 0, then flies back
// to the post it is already at.
TEST_F(FarmHelpersTest, ACrazyButterflyCollectsInTheFrameItsCoolDownEnds) {
    SetUpgradeValue(StrengthType::Butterfly, 20);
    Crazy(true);
    BattleButterflyObjectData* butterfly = Manager().CreateButterflyData();
    UserModel::Instance().mButterflyCD = 0;
    const int64_t start = Held(Constant::Exp_ID);
    butterfly->UpdateAI(0.25f);
    EXPECT_EQ(Held(Constant::Exp_ID), start + 40);
    EXPECT_TRUE(butterfly->mIsNeedWait);
    butterfly->UpdateAI(0.25f);
    EXPECT_TRUE(butterfly->mIsWait);
}

}  // namespace
