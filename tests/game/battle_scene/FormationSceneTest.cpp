/*
 * Checks the formation editor on its shipped template: numbers typed into the cells become one
 * line of text, and a reset clears them. The fixture loads the editor as the first scene and finds
 * its component, and the test presses the buttons through a UI driver that steps frames as it
 * goes.
 */
#include "battle/scenes/FormationScene.h"

#include <gtest/gtest.h>

#include "battle/scenes/BattlePositionComponent.h"
#include "battle/scenes/BattlePositionGroupComponent.h"
#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace {

// The designers' formation editor on its shipped template, its buttons pressed with real taps.
class FormationSceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The catalogue is opened and the scenes are registered before the load, which looks the
        // scene up by name.
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(FormationScene::kSceneName));
        Step(2);
        mRoot = engine::World::Instance().GetActiveScene().Find("FormationScene");
        ASSERT_NE(mRoot, nullptr);
        mEditor = mRoot->GetComponent<FormationScene>();
        ASSERT_NE(mEditor, nullptr);
    }
    engine::InputField* Cell(int x, int y) const {
        return mEditor->mBattlePositionGroupComponent->GetComByBasePos(x, y, 0)->mInputField.Get();
    }

    engine::GameObject* mRoot = nullptr;
    FormationScene* mEditor = nullptr;
    testing_support::UiDriver mUi{[this] { Step(1); }};
};

TEST_F(FormationSceneTest, CreateShowsTheFormationTextAndResetPutsEveryCellBackToZero) {
    ASSERT_EQ(mEditor->mBattlePositionGroupComponent->mBattlePositionComponentList.size(), 24u);
    for (const auto& cell : mEditor->mBattlePositionGroupComponent->mBattlePositionComponentList)
        EXPECT_EQ(cell->GetEditText(), "0");
    Cell(1, 0)->SetText("1001");
    Cell(5, 3)->SetText("7");
    ASSERT_TRUE(mUi.Press(mRoot, "Create"));
    // Each cell that is not 0 is written as x&y&number, and the pieces are joined with | in list
    // order. The other 22 cells are left out.
    EXPECT_EQ(mEditor->mInputField->GetText(), "1&0&1001|5&3&7");
    ASSERT_TRUE(mUi.Press(mRoot, "Reset"));
    EXPECT_EQ(Cell(1, 0)->GetText(), "0");
    // The text is made again after the reset, and with every cell at 0 nothing is left to write.
    ASSERT_TRUE(mUi.Press(mRoot, "Create"));
    EXPECT_EQ(mEditor->mInputField->GetText(), "");
}

}  // namespace
