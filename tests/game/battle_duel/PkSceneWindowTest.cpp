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

// A duel hit's doubled number is drawn in front of both duellists and stays opaque while it rises,
// so it reads over the stage; it fades only at the end of its second.
TEST_F(PkSceneWindowTest, DuelDamageNumbersAreDrawnInFrontOfTheDuellistsAndOpaque) {
    const auto numberText = [] {
        const auto& commands = engine::DrawList::Instance().Commands();
        for (size_t i = 0; i < commands.size(); ++i)
            if (commands[i].kind == engine::DrawCommand::Kind::Text &&
                commands[i].source.find("DuelDamageNum") != std::string::npos)
                return static_cast<int>(i);
        return -1;
    };
    int frame = 0;
    for (; frame < 60 * 5 && numberText() < 0; ++frame) Step(1);
    ASSERT_GE(numberText(), 0) << "no damage number drawn in " << frame << " frames";
    for (int shownFrames = 0; shownFrames < 30; ++shownFrames) {
        const int text = numberText();
        ASSERT_GE(text, 0);
        const auto& commands = engine::DrawList::Instance().Commands();
        EXPECT_GT(commands[text].color.a, 0.99f) << "frame " << shownFrames << " of the number";
        for (int i = text + 1; i < static_cast<int>(commands.size()); ++i)
            EXPECT_EQ(commands[i].source.find("BattleRoot"), std::string::npos)
                << commands[i].source << " is drawn over the number";
        Step(1);
    }
}

}  // namespace
