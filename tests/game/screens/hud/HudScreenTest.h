#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../collection/CollectionTest.h"
#include "engine/core/World.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/TransitionScene.h"
#include "screens/hud/DownWeight.h"
#include "screens/hud/HeadWidget.h"
#include "screens/hud/HudScreensRegistration.h"
#include "screens/hud/MainDialog.h"
#include "support/ShippedTables.h"

// The main scene as the game builds it (the guide, the shipped farm and the heads-up layer through
// the main scene's parts) over the interface root, on the shipped tables. The model is set before
// the scene is built: a new game (chapter 1, start tutorial pending) or a mid-game save (chapter 30,
// every gate open).
class HudScreenTest : public CollectionTest {
  protected:
    void SetUp() override {
        CollectionTest::SetUp();
        if (engine::GameObject* loading = ui.Find(engine::World::Instance().Find("UIRoot"), "LoadingScreen"))
            loading->SetActive(false);
        // The guide root lives in the interface root from the start scene on.
        GuideComponents::InstantiateRoot(engine::World::Instance().Find("UIRoot"));
        testing_support::FinishEveryGuideGroup();
        if (RunningManager* running = RunningManager::Instance()) running->CurScene = Constant::MainScene;
        Model().mFoodCount = 1000000;
    }
    void NewGame() {
        Model().mChapterID = 1;
        Model().mFinishedGuideGroupList.clear();
    }
    // Builds the main scene's objects and lets them start and the transition mask open.
    MainDialog* BuildMain() {
        GuideComponents::BuildMainScene(engine::World::Instance().GetActiveScene());
        Advance(TransitionScene::kMaskOutTime + 0.2f);
        MainDialog* main = Main();
        EXPECT_TRUE(main);
        return main;
    }
    static engine::GameObject* HudRoot() { return engine::World::Instance().Find("MainHud"); }
    static MainDialog* Main() {
        engine::GameObject* root = HudRoot();
        return root ? root->GetComponent<MainDialog>() : nullptr;
    }
    template <typename T>
    static T* Bar() {
        engine::GameObject* root = HudRoot();
        return root ? root->GetComponentInChildren<T>(true) : nullptr;
    }
    // Presses a button of the heads-up layer and lets the result open.
    ::testing::AssertionResult PressHud(const std::string& path) {
        ::testing::AssertionResult pressed = ui.Press(HudRoot(), path);
        Step(30);
        return pressed;
    }
    static bool HudShown(const std::string& path) {
        engine::GameObject* root = HudRoot();
        engine::GameObject* o = root ? root->Find(path) : nullptr;
        return o && o->IsActiveInHierarchy();
    }
};
