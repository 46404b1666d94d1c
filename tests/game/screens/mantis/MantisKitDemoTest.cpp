/*
 * Loads the mantis gallery scene and checks that its skeletons idle and that its popup buttons
 * work. The fixture builds a fresh world, opens the shipped assets, registers the scenes and keeps
 * the button panel for the tests. Error lines in the captured log count as failures in the popup
 * test.
 */
#include "screens/mantis/MantisKitDemo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boot/GameScenes.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resettable.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "framework/DialogManager.h"
#include "screens/kit/MantisSpineRoot.h"
#include "support/EngineTest.h"
#include "support/UiDriver.h"

namespace {

// The gallery scene as the program loads it.
class MantisKitDemoTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ResetAll();
        // The old world is dropped before the scene loads, and the catalogue and scene
        // registration come first because loading draws on both.
        engine::World::ResetInstance();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        GameScenes::Register();
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(MantisKitDemo::kSceneName));
        Step(30);
        mPanel = engine::World::Instance().Find("Canvas")->Find("弹窗");
        ASSERT_TRUE(mPanel);
    }
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const testing_support::LogLine& line : mLog)
            if (line.level == engine::Log::Level::Error) errors.push_back(line.text);
        return errors;
    }
    engine::GameObject* mPanel = nullptr;
    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(MantisKitDemoTest, SixSkeletalMantisesIdleOneMirroredBesideAWorldSkeleton) {
    engine::GameObject* skeletons = engine::World::Instance().Find("Canvas")->Find("骨骼螳螂");
    ASSERT_TRUE(skeletons);
    std::vector<MantisSpineRoot*> views;
    skeletons->GetComponentsInChildren<MantisSpineRoot>(views, false);
    ASSERT_EQ(views.size(), 6u);
    int mirrored = 0;
    for (MantisSpineRoot* view : views) {
        EXPECT_TRUE(view->mIsPlayIdle);
        // A negative x scale mirrors the view; the comparison adds 1 for each such view.
        mirrored += view->GetGameObject()->GetTransform().localScale.x < 0;
    }
    EXPECT_EQ(mirrored, 1);
    engine::GameObject* world = engine::World::Instance().Find("WorldMantis");
    ASSERT_TRUE(world);
    auto* skeleton = world->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton);
    // Nothing may be playing on track 0, so this is checked before its name is read.
    ASSERT_TRUE(skeleton->GetState().GetCurrent(0));
    EXPECT_EQ(skeleton->GetState().GetCurrent(0)->Name(), "daiji");
}

TEST_F(MantisKitDemoTest, EveryPopupButtonOpensItsDialogWithoutAnError) {
    std::vector<engine::Button*> buttons;
    mPanel->GetComponentsInChildren<engine::Button>(buttons, false);
    ASSERT_EQ(buttons.size(), 18u);
    for (engine::Button* button : buttons) {
        const std::string name = button->GetGameObject()->GetName();
        SCOPED_TRACE(name);
        // The button is found again by name within the panel, so each button needs a name of its
        // own to be the one pressed.
        EXPECT_TRUE(ui.Press(mPanel, name));
        Step(30);
        EXPECT_TRUE(DialogManager::Instance()->IsDialogExist());
        // Clears the dialog and lets the removal settle, so that the next IsDialogExist answers
        // for the next button alone.
        DialogManager::Instance()->DestroyAllDialog();
        Step(30);
    }
    // Reported after the loop, one failure per logged error, so a single error does not keep the
    // remaining buttons from being tried.
    for (const std::string& error : Errors()) ADD_FAILURE() << error;
}

}  // namespace
