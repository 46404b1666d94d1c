/*
 * Loads the testers' scene as the first scene and checks what it logs, tips and opens. SetUp only
 * loads it; a test may then hand over parameters or hooks before it calls Step, and the scene does
 * its work during those steps. Buttons are pressed through the driver, which advances the same
 * loop.
 */
#include "screens/hud/TestSceneDialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/SceneHelper.h"
#include "model/GameUi.h"
#include "model/TestData.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace {

// The testers' scene as the program loads it, handed the parameters a tester would pass.
class TestSceneDialogTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Singletons and the world are renewed before the assets are opened and the scenes
        // registered, as LoadFirstScene comes last and builds on both.
        engine::ResetAll();
        engine::World::ResetInstance();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(TestSceneDialog::kSceneName));
        ASSERT_TRUE(SceneHelper::Instance());
    }
    engine::GameObject* Scene() const { return engine::World::Instance().Find("TestSceneDialog"); }
    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(TestSceneDialogTest, LogsTheParametersItWasOpenedWith) {
    TestData data{7, "螳螂", {3, 4}, {{"1", "一"}, {"2", "二"}}};
    // Has to come before the first Step, because the scene reads and logs its parameters while
    // stepping.
    SceneHelper::Instance()->SetParameter(
        SceneHelper::Parameters{{"tittle", std::string("GM测试")}, {"index", 2}, {"testData", data}});
    Step(5);
    ASSERT_TRUE(Scene());
    // The list logs its first element, 3 of {3, 4}, and the map its value under "1". A count of
    // one also shows that the lines are not repeated on later steps.
    for (const char* line : {"-------------Start---------------------", "tittle:GM测试", "index:2",
                             "testData_a:7", "testDat_b:螳螂", "testData_list:3", "testData_dir:一"})
        EXPECT_EQ(LogCount(line), 1) << line;
}

TEST_F(TestSceneDialogTest, WithoutParametersItLogsEmptyValues) {
    SceneHelper::Instance()->SetParameter(std::nullopt);
    Step(5);
    for (const char* line : {"tittle:", "index:0", "testData_a:0", "testData_list:", "testData_dir:"})
        EXPECT_TRUE(LogContains(line)) << line;
}

TEST_F(TestSceneDialogTest, ItsButtonsTipAndOpenTheMantisList) {
    std::vector<std::string> tips;
    // Captures a local by reference, so the hook is valid only while this test runs.
    GameUi::Current().addTip = [&tips](const std::string& tip) { tips.push_back(tip); };
    Step(5);
    ASSERT_TRUE(ui.Press(Scene(), "OpenDialog"));
    EXPECT_EQ(tips, std::vector<std::string>{"添加2个延迟UI，在主UI会被打开"});
    ASSERT_TRUE(ui.Press(Scene(), "MyMantis"));
    Step(30);
    EXPECT_TRUE(DialogManager::Instance()->GetDialog(Constant::MyMantisDialog));
}

TEST_F(TestSceneDialogTest, CloseGoesBackToTheMainScene) {
    Step(5);
    ASSERT_TRUE(ui.Press(Scene(), "Close"));
    Step(240);
    EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::MainScene);
}

}  // namespace
