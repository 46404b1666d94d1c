#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "DuelFixture.h"

namespace {

// A scripted duel: the player strikes in the first fight frame and every 2 s after, the enemy
// after 1 s and every 2 s after; each strike takes a seeded 5 to 14 points and knocks the victim
// half a unit back. A duellist at 0 points dies.
class DuelScript : public BattleBaseObjectData {
  public:
    DuelScript(PkManager& manager, BattleUnitObjectData& player, BattleUnitObjectData& enemy)
        : mManager(manager), mPlayer(player), mEnemy(enemy) {}

    void BattleUpdate(float time) override {
        if (mManager.GetBattleState() != BattleState::COMMON) return;
        Turn(mPlayerTimer, time, mEnemy, mEnemyHp, 0.5f);
        Turn(mEnemyTimer, time, mPlayer, mPlayerHp, -0.5f);
    }

    int mPlayerHp = 60;
    int mEnemyHp = 60;
    int mStrikes = 0;

  private:
    void Turn(float& timer, float time, BattleUnitObjectData& victim, int& hp, float knock) {
        timer -= time;
        if (timer > 0 || mPlayer.mIsDead || mEnemy.mIsDead) return;
        timer += kCoolDown;
        ++mStrikes;
        hp -= mManager.RandomRange(5, 15);
        victim.ChangePosWithOutZ({0, knock, 0});
        if (hp <= 0) victim.Dead();
    }

    static constexpr float kCoolDown = 2;
    PkManager& mManager;
    BattleUnitObjectData& mPlayer;
    BattleUnitObjectData& mEnemy;
    float mPlayerTimer = 0;
    float mEnemyTimer = 1;
};

struct DuelOutcome {
    int result = -1;
    int fightFrames = 0;
    int dialogFrame = -1;
    int strikes = 0;
    uint64_t hash = 0;
};

class PkDuelReplayTest : public DuelTest {
  protected:
    // Seeds the duel, lets the 2 s countdown run at 1/60 s frames as the duel scene does, then
    // fights to the result dialog and hashes the end state.
    DuelOutcome Play(uint64_t seed) {
        Pk().mBattleSeed = seed;
        Pk().Init();
        Pk().mScene = mStage;
        mDialogs.clear();
        MakeDuellists();
        auto* script =
            Pk().AddObject(std::make_unique<DuelScript>(Pk(), *mStage->mPlayerData, *mStage->mEnemyData));
        constexpr float dt = 1.0f / 60.0f;
        float countdown = 2;
        while (countdown > 0) {
            Pk().BattleUpdate(dt);
            countdown -= dt;
        }
        Pk().FinishBattleStart();
        DuelOutcome outcome;
        for (int frame = 0; frame < 60 * 120 && mDialogs.empty(); ++frame) {
            Pk().BattleUpdate(dt);
            if (Pk().GetBattleState() == BattleState::COMMON) ++outcome.fightFrames;
            if (!mDialogs.empty()) outcome.dialogFrame = frame;
        }
        outcome.result = Pk().mBattleResult;
        outcome.strikes = script->mStrikes;
        outcome.hash = Hash(*script);
        return outcome;
    }

    uint64_t Hash(const DuelScript& script) const {
        uint64_t h = 1469598103934665603ull;
        const auto mix = [&h](uint64_t v) {
            for (int i = 0; i < 8; ++i) {
                h ^= (v >> (8 * i)) & 0xff;
                h *= 1099511628211ull;
            }
        };
        for (const BattleUnitObjectData* unit : {mStage->mPlayerData, mStage->mEnemyData}) {
            mix(std::bit_cast<uint32_t>(unit->Pos().x));
            mix(std::bit_cast<uint32_t>(unit->Pos().y));
            mix(unit->mIsDead);
        }
        mix(static_cast<uint64_t>(script.mPlayerHp));
        mix(static_cast<uint64_t>(script.mEnemyHp));
        mix(static_cast<uint64_t>(Pk().mBattleResult));
        mix(Pk().GetBattleObjectList().size());
        return h;
    }
};

TEST_F(PkDuelReplayTest, ADuelIsFoughtToItsResultAndReplaysBitForBit) {
    const DuelOutcome first = Play(7);
    ASSERT_NE(first.result, -1) << "the duel ended";
    ASSERT_NE(first.dialogFrame, -1) << "the result dialog was requested";
    EXPECT_EQ(mDialogs.size(), 1u);
    // The end frame follows the last fight frame; the dialog two seconds of 1/60 s frames later.
    EXPECT_NEAR(first.dialogFrame - first.fightFrames, 120, 1);
    EXPECT_FLOAT_EQ(mStage->mPlayerData->Pos().x, 0);
    const DuelOutcome again = Play(7);
    EXPECT_EQ(again.hash, first.hash);
    EXPECT_EQ(again.fightFrames, first.fightFrames);
    EXPECT_EQ(again.strikes, first.strikes);
}

TEST_F(PkDuelReplayTest, GoldenReplayOfSeedSeven) {
    const DuelOutcome outcome = Play(7);
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.fightFrames, 721);
    EXPECT_EQ(outcome.strikes, 13);
    EXPECT_EQ(outcome.hash, 61957781605395277ull);
}

}  // namespace
