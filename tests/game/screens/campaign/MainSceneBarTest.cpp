/*
 * Checks the main scene's button bar in two ways: built with the whole scene, where an open unit
 * panel has to close, and built alone from its template, where a press opens the campaign map. In
 * the second case the map is closed again and the button has to be back on its normal sprite.
 */
#include "CampaignScreenTest.h"
#include "engine/core/Scene.h"
#include "framework/MainSceneParts.h"
#include "screens/campaign/BattleMantisMsgDialog.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "screens/hud/DownWeight.h"
#include "screens/main/MainScreensRegistration.h"

namespace {

class MainSceneBarTest : public CampaignScreenTest {
  protected:
    // The bar over the main scene, the boot's loading screen gone as after entering the game.
    engine::GameObject* BuildBar() {
        if (engine::GameObject* loading = engine::World::Instance().Find("UIRoot/LoadingScreen"))
            loading->SetActive(false);
        engine::GameObject* bar =
            engine::Template::Instantiate(MainScreensRegistration::kDownWeightTemplate, nullptr).root;
        Step(2);
        return bar;
    }
};

TEST_F(MainSceneBarTest, TheMainSceneClosesAnOpenUnitPanelAndShowsTheBar) {
    BattleMantisInfo fighter;
    fighter.ID = "Mantis1";
    ASSERT_TRUE(
        Open<BattleMantisMsgDialog>(Constant::BattleMantisMsgDialog, {{"BattleMantisInfo", fighter}}));
    // The panel is opened before the build, as building the main scene is what has to close it.
    MainSceneParts::BuildAll(engine::World::Instance().GetActiveScene());
    Step(60);
    EXPECT_FALSE(IsOpen(Constant::BattleMantisMsgDialog));
    engine::GameObject* bar = engine::World::Instance().Find("DownWeight");
    ASSERT_TRUE(bar);
    EXPECT_TRUE(bar->GetComponent<DownWeight>());
}

TEST_F(MainSceneBarTest, TheChapterButtonOpensTheMapAndItsCloseGivesTheButtonItsNormalLook) {
    engine::GameObject* bar = BuildBar();
    ASSERT_TRUE(bar);
    DownWeight* weight = bar->GetComponent<DownWeight>();
    ASSERT_TRUE(weight);
    ASSERT_TRUE(ui.Press(bar, "Bar/Chapter"));
    Step(30);
    ASSERT_TRUE(IsOpen(Constant::ChapterMapDialog));
    const std::optional<Request> map = Requested(Constant::ChapterMapDialog);
    ASSERT_TRUE(map);
    // The callback in the request is the way back to the bar: the map's close button runs it, and
    // the sprite check below depends on that.
    EXPECT_TRUE(map->Has("callBack"));
    EXPECT_EQ(weight->mCurUIName, UIName::Chapter);
    ASSERT_TRUE(Press(Constant::ChapterMapDialog, "CloseBtn"));
    EXPECT_FALSE(LogContains("no bar button"));
    EXPECT_EQ(weight->mDownImgs[4]->sprite, weight->mDownNormalSprites[4]);
}

}  // namespace
