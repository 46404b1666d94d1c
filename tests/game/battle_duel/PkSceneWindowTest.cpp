#include <gtest/gtest.h>

#include "PkSceneFixture.h"
#include "engine/core/DrawList.h"
#include "support/TestWindow.h"

namespace {

// The duel stage in a real window a second into the fight: the frame is saved and the draw list must
// hold both duellists' sprites and both pairs of health bars.
class PkSceneWindowTest : public PkSceneFixture {
  protected:
    void SetUp() override {
        mBackend = testing_support::TryCreateTestWindow();
        if (!mBackend) GTEST_SKIP() << "no display";
        PkSceneFixture::SetUp();
    }
    void TearDown() override {
        PkSceneFixture::TearDown();
        mBackend.reset();
    }
    static bool Drawn(const std::string& source) {
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            if (c.source.find(source) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<engine::SdlBackend> mBackend;
};

TEST_F(PkSceneWindowTest, ADuelInProgressDrawsBothDuellistsAndBothHealthBars) {
    Step(180);
    ASSERT_EQ(PkManager::Instance().GetBattleState(), BattleState::COMMON);
    const std::string path = std::string(MANTIS_BINARY_DIR) + "/pk-scene-duel.png";
    EXPECT_TRUE(mBackend->SaveScreenshot(path));
    for (const char* bar : {"PlayerBar/Fill", "PlayerBar/Trail", "EnemyBar/Fill", "EnemyBar/Trail"})
        EXPECT_TRUE(Drawn(bar)) << bar;
    int duellistSprites = 0;
    for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands()) {
        EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty()) << c.source << " " << c.spriteKey;
        if (c.source.find("BattleRoot") != std::string::npos) ++duellistSprites;
    }
    EXPECT_GT(duellistSprites, 1);
}

}  // namespace
