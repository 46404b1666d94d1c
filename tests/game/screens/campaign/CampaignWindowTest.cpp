/*
 * Draws the campaign dialogs in a window, saves frames as PNG files and checks the colours at
 * chosen objects. Each test sets the player's level in the model, opens a dialog, lets time pass
 * where something has to finish, and hands the objects to Shoot. Shoot also inspects the draw list
 * and the log, so a test that ignores the returned pixels still fails on a sprite that could not
 * be loaded. Without a display the tests are skipped.
 */
#include <filesystem>

#include "CampaignScreenTest.h"
#include "engine/core/DrawList.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/campaign/BattleMantisMsgDialog.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "screens/campaign/ChapterMsgDialog.h"
#include "screens/campaign/LineCtr.h"
#include "screens/campaign/OccupyDialog.h"
#include "screens/campaign/Point.h"
#include "screens/campaign/RoadCtr.h"
#include "screens/main/GoodsItem.h"
#include "framework/MainSceneParts.h"
#include "support/TestWindow.h"

namespace {

using CampaignPixel = testing_support::ScreenPixel;

// The campaign screens in a real window over the main scene's farm and heads-up bars, saved as
// screenshots and probed where the current point, the marker, the claim button and a reward cell
// are drawn.
class CampaignWindowTest : public CampaignScreenTest {
  protected:
    void SetUp() override {
        CampaignScreenTest::SetUp();
        mBackend = testing_support::TryCreateTestWindow();
        // The skip leaves SetUp at once, so the folder and the scene stay unprepared. GoogleTest
        // then leaves out the test body but still runs TearDown, where resetting the empty pointer
        // does nothing.
        if (!mBackend) GTEST_SKIP() << "no display";
        mShots = std::filesystem::path(MANTIS_BINARY_DIR) / "campaign-shots";
        std::filesystem::create_directories(mShots);
        // An active loading screen would be drawn into the screenshots along with the dialogs.
        if (engine::GameObject* loading = ui.Find(engine::World::Instance().Find("UIRoot"), "LoadingScreen"))
            loading->SetActive(false);
        MainSceneParts::BuildAll(engine::World::Instance().GetActiveScene());
        Step(30);
    }
    void TearDown() override {
        // The window is released first, while the engine objects it draws still exist.
        mBackend.reset();
        CampaignScreenTest::TearDown();
    }
    // Saves the frame and reads the pixels at the centres of the objects; every drawn sprite exists.
    std::vector<CampaignPixel> Shoot(const std::string& name,
                                     const std::vector<const engine::GameObject*>& at) {
        // Lets changes made just before the call reach the drawn frame.
        Step(2);
        const std::string path = (mShots / name).string();
        EXPECT_TRUE(mBackend->SaveScreenshot(path));
        std::vector<engine::Vector2> points;
        for (const engine::GameObject* object : at)
            points.push_back(engine::RectTransform::Of(object)->GetCanvasCenter());
        std::vector<CampaignPixel> out = testing_support::ReadScreenshotPixels(path, points);
        EXPECT_EQ(out.size(), at.size()) << name;
        // Callers index the result by object. If fewer pixels were read, the check above has
        // already failed the test, and the padding keeps that indexing within bounds.
        out.resize(at.size());
        // A command that names a sprite must also have found its file. Commands without a sprite
        // key pass, since they ask for no image.
        for (const engine::DrawCommand& c : engine::DrawList::Instance().Commands())
            EXPECT_TRUE(c.spriteKey.empty() || !c.spriteFile.empty())
                << name << ": " << c.source << " " << c.spriteKey;
        for (const char* missing : {"missing sprite", "图集中未加载到图片"})
            EXPECT_EQ(LogCount(missing), 0) << name << ": " << missing;
        return out;
    }
    // Each channel may differ by at most 39. For 0x9A, which is 154, values from 115 to 193 pass.
    // Failure prints the colour that was read, in decimal.
    static ::testing::AssertionResult Near(const CampaignPixel& p, int r, int g, int b) {
        if (std::abs(p.r - r) < 40 && std::abs(p.g - g) < 40 && std::abs(p.b - b) < 40)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << p.r << "," << p.g << "," << p.b;
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
    std::filesystem::path mShots;
};

TEST_F(CampaignWindowTest, TheMapWithItsRoutePanelShowsTheCurrentLevelsPoint) {
    Model().mChapterID = 2;
    ChapterMapDialog* map = Open<ChapterMapDialog>(Constant::ChapterMapDialog);
    ASSERT_TRUE(map);
    ChapterMsgDialog* panel = map->mChapterMsgDialog.Get();
    ASSERT_TRUE(panel);
    std::vector<Point*> points;
    // The points come from the first road only, in the order of its child objects, so the index 2
    // probed below depends on that hierarchy.
    panel->mRoadCtrs[0]->GetGameObject()->GetComponentsInChildren<Point>(points);
    ASSERT_EQ(points.size(), 3u);
    const auto pixels = Shoot("campaign_map.png", {points[2]->mPointIconImg->GetGameObject(),
                                                   ui.Find(map->GetGameObject(), "StartChapter")});
    EXPECT_TRUE(Near(pixels[0], 0x9A, 0x9A, 0x9A));
    // The button is only required to differ from this colour. That is a looser check than the one
    // for the point, which has to match its grey.
    EXPECT_FALSE(Near(pixels[1], 0xF7, 0xE6, 0xC0));
}

TEST_F(CampaignWindowTest, TheWinShowsTheClaimButtonAndTheRewardCells) {
    Model().mChapterID = 3;
    ChapterEndDialog* dialog =
        Open<ChapterEndDialog>(Constant::ChapterEndDialog, {{"isWin", true},
                                                            {"mantisUid", Own("Mantis3")},
                                                            {"chapterID", 3},
                                                            {"battleType", BattleType::Level}});
    ASSERT_TRUE(dialog);
    // The pixels belong to the frame one second after opening, so a longer entrance of the dialog
    // would change what is probed.
    Advance(1.0f);
    const auto pixels = Shoot(
        "campaign_result_win.png",
        {dialog->mRewardItems[0]->GetGameObject(), ui.Find(dialog->GetGameObject(), "Panel/Win/GetReward")});
    EXPECT_FALSE(Near(pixels[0], 0xF7, 0xE6, 0xC0));
    EXPECT_FALSE(Near(pixels[1], 0xF7, 0xE6, 0xC0));
}

TEST_F(CampaignWindowTest, TheLossAndTheUnitPanelAndTheLandsAreDrawn) {
    Model().mChapterID = 5;
    ChapterEndDialog* lose =
        Open<ChapterEndDialog>(Constant::ChapterEndDialog, {{"isWin", false},
                                                            {"mantisUid", Own("Mantis1")},
                                                            {"chapterID", 5},
                                                            {"battleType", BattleType::Level}});
    ASSERT_TRUE(lose);
    Advance(1.0f);
    // The returned colour is not used. What counts here are the checks inside Shoot: the file is
    // saved, its pixel can be read and the sprites are found.
    Shoot("campaign_result_lose.png", {lose->mLoseObj.Get()});
    // The result screen has to disappear before the next dialog is opened, or it would still be in
    // the following shot.
    DialogManager::Instance()->DestroyAllDialog();
    Step(60);
    BattleMantisInfo fighter;
    fighter.ID = "Mantis3";
    fighter.attributes.insert_or_assign(AttributeType::MaxHp, 320.0f);
    fighter.talentInfos.insert_or_assign("T1001", TalentInfo{"T1001", 2});
    ASSERT_TRUE(
        Open<BattleMantisMsgDialog>(Constant::BattleMantisMsgDialog, {{"BattleMantisInfo", fighter}}));
    Advance(0.5f);
    // With no objects to probe, the pixel list is empty and just the saved file, the draw list and
    // the log are checked.
    Shoot("campaign_unit.png", {});
    DialogManager::Instance()->DestroyAllDialog();
    Step(60);
    Model().mChapterID = 10;
    // Lands have their own progress value beside the level, and the IsLand parameter opens the map
    // with the land panel.
    Model().mUnlcokLandID = 10002;
    ChapterMapDialog* map = Open<ChapterMapDialog>(Constant::ChapterMapDialog, {{"IsLand", true}});
    ASSERT_TRUE(map);
    Step(10);
    Shoot("campaign_lands.png", {map->mOccupyDialog->GetGameObject()});
}

TEST_F(CampaignWindowTest, ThePassWalkEndsWithTheMarkerOnTheNewPoint) {
    // Level 4 follows level 3, which closes a paragraph, so this is the state in which a finished
    // level sends the player to the map with PassLevel.
    Model().mChapterID = 4;
    ChapterMapDialog* map = Open<ChapterMapDialog>(Constant::ChapterMapDialog, {{"PassLevel", true}});
    ASSERT_TRUE(map);
    Shoot("campaign_pass_start.png", {map->mGuoGuanZhanJiangObj.Get()});
    // Three seconds have to cover the whole walk. The marker is probed at its own centre
    // afterwards, so a walk that takes longer would be read on the way.
    Advance(3.0f);
    const auto pixels = Shoot("campaign_pass_end.png", {map->mRoleObj.Get()});
    EXPECT_TRUE(Near(pixels[0], 0xE0, 0x50, 0x3A));
}

}  // namespace
