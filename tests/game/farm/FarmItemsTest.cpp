/*
 * Drives gold coin records by hand through landing, picking and expiry, and checks how much gold a
 * drop is worth. The fixture puts a coin in flight and hands it to the manager, and the tests then
 * advance only that coin with chosen time steps. Granted gold is read back from the user model, so
 * each check compares the balance before and after a step.
 */
#include <gtest/gtest.h>

#include "FarmTestBase.h"
#include "farm/BattleEffectGoldData.h"
#include "framework/Constant.h"

namespace {

class FarmItemsTest : public farm_test::FarmTestBase {
  protected:
    // The manager takes ownership of the coin, so the returned pointer is only borrowed.
    BattleEffectGoldData* Coin(int64_t amount = 7) {
        auto coin = std::make_unique<BattleEffectGoldData>();
        coin->Init();
        coin->mIsInitFinish = true;
        coin->mGoldNum = amount;
        coin->mStartPos = {0, 0, 0};
        BattleEffectGoldData* added = Manager().AddObject(std::move(coin));
        added->StartAnim(2, 0);
        return added;
    }

    static int64_t Gold() {
        // A lookup with find leaves the props unchanged; a missing gold entry counts as 0.
        const auto& props = UserModel::Instance().mProps;
        const auto found = props.find(Constant::Gold_ID);
        return found == props.end() ? 0 : found->second;
    }
};

TEST_F(FarmItemsTest, ACoinTappedInFlightIsGrantedAtOnceAndLeavesASecondAfterLanding) {
    StartFarm();
    BattleEffectGoldData* coin = Coin();
    const int64_t before = Gold();
    coin->BattleUpdate(0.1f);
    coin->Pick();
    EXPECT_EQ(Gold(), before + 7);
    coin->Pick();
    EXPECT_EQ(Gold(), before + 7);
    coin->BattleUpdate(0.5f);  // lands
    EXPECT_EQ(coin->mBoxState, BattleEffectGoldData::kLying);
    // The coin was picked in the air, so the first update after landing makes it leave without
    // waiting out its time on the ground.
    coin->BattleUpdate(0.01f);
    EXPECT_EQ(coin->mBoxState, BattleEffectGoldData::kLeaving);
    coin->BattleUpdate(1.0f);
    coin->BattleUpdate(0.01f);
    EXPECT_FALSE(coin->mIsActive);
}

TEST_F(FarmItemsTest, ACoinLiesForeverBeforeTheGoldGuideAndTenSecondsAfterIt) {
    StartFarm();
    BattleEffectGoldData* early = Coin();
    early->BattleUpdate(1);
    for (int i = 0; i < 30; ++i) early->BattleUpdate(1);
    EXPECT_EQ(early->mBoxState, BattleEffectGoldData::kLying);
    FinishGuideGroup(102);
    BattleEffectGoldData* coin = Coin();
    BattleEffectGoldData* chosen = Coin();
    chosen->mIsWoNiuPIcking = true;
    const int64_t before = Gold();
    // This step only lands the coins and does not count towards the lying time: 9.9 seconds later
    // the coin still lies, and the next 0.1 completes the ten.
    coin->BattleUpdate(1);
    chosen->BattleUpdate(1);
    coin->BattleUpdate(9.9f);
    EXPECT_EQ(coin->mBoxState, BattleEffectGoldData::kLying);
    coin->BattleUpdate(0.1f);
    EXPECT_EQ(coin->mBoxState, BattleEffectGoldData::kLeaving);
    // Expiry sets the picked flag but grants nothing, as the unchanged balance at the end shows.
    EXPECT_TRUE(coin->mIsPick);
    for (int i = 0; i < 30; ++i) chosen->BattleUpdate(1);
    EXPECT_EQ(chosen->mBoxState, BattleEffectGoldData::kLying);
    EXPECT_EQ(Gold(), before);
}

TEST_F(FarmItemsTest, ACoinWithoutAnAmountTakesTheSpeciesDropOfAtLeastOne) {
    StartFarm();
    const int64_t fall = std::max<int64_t>(1, GameFunction::GetMantisGoldFall("Mantis1"));
    for (const bool crazy : {false, true}) {
        SCOPED_TRACE(crazy);
        // Remaining helper time doubles a drop taken from the species, so the floor of 1 becomes
        // 2, while an explicit amount of 5 stays 5 either way.
        UserModel::Instance().mBreedHelperTime = crazy ? 60 : 0;
        const int64_t amount = mFarm->GoldAmountOf(0, "Mantis1");
        EXPECT_EQ(amount, crazy ? 2 * fall : fall);
        EXPECT_GE(mFarm->GoldAmountOf(0, "NoSuchSpecies"), crazy ? 2 : 1);
        EXPECT_EQ(mFarm->GoldAmountOf(5, "Mantis1"), 5);
    }
}

}  // namespace
