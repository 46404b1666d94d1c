#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../screens/hud/HudScreenTest.h"
#include "GuideSteps.h"
#include "framework/MessageManager.h"
#include "framework/PlayerPrefsEx.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideHand.h"
#include "guide/GuideItem.h"
#include "guide/GuideManager.h"

// A new game in the main scene as the game builds it (the start group's list, the shipped farm with
// its tutorial steps, the heads-up layer), played by finger: dialogue boxes and holes are tapped,
// drags are dragged, and nothing calls the guide directly.
class TutorialTest : public HudScreenTest {
  protected:
    // The model a first start builds and starts: the start mantises and resources, no tutorial group
    // finished, listening for the save routes.
    void StartNewGame() {
        NewGame();
        Model().mMyMantisInfos.clear();
        Model().mMantisEggInfos.clear();
        Model().mGuideGroupID = Model().mGuideIndexID = 0;
        Model().LoadInitData();
        Model().Init();
    }

    static GuideManager& Guide() { return guide_steps::Guide(); }
    static std::string CurrentStep() { return guide_steps::CurrentStep(); }
    // Steps frames until the step is shown (past its start delay), at most `seconds` long.
    ::testing::AssertionResult WaitForStep(const std::string& id, float seconds = 5) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            if (guide_steps::Shown(id)) return ::testing::AssertionSuccess();
            Step();
        }
        return ::testing::AssertionFailure()
               << "step " << id << " not shown; the step is \"" << CurrentStep() << "\"";
    }
    // Taps the dialogue box of the running dialogue step.
    void TapDialogue() {
        ui.Tap(guide_steps::DialogueCentre());
        Step();
    }
    static engine::Vector2 HoleCentre() { return guide_steps::HoleCentre(); }
    static engine::Vector2 CentreOf(engine::GameObject* object) { return guide_steps::CentreOf(object); }
    static bool Finished(int group) { return guide_steps::Finished(group); }
    static bool Saved() { return PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA); }
    static void SaveNow() { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA); }
};
