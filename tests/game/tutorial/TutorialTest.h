#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../screens/hud/HudScreenTest.h"
#include "engine/ui/RectTransform.h"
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

    static GuideManager& Guide() { return *GuideManager::Instance(); }
    static std::string CurrentStep() {
        const GuideItem* step = Guide().GetCurGuideItem();
        return step ? step->mGuideID : "";
    }
    // Steps frames until the step is shown (past its start delay), at most `seconds` long.
    ::testing::AssertionResult WaitForStep(const std::string& id, float seconds = 5) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
            const bool waiting = Guide().mOperationMask && Guide().mOperationMask->IsActiveSelf();
            if (CurrentStep() == id && !waiting) return ::testing::AssertionSuccess();
            Step();
        }
        return ::testing::AssertionFailure()
               << "step " << id << " not shown; the step is \"" << CurrentStep() << "\"";
    }
    // Taps the dialogue box of the running dialogue step.
    void TapDialogue() {
        ui.Tap(CentreOf(Guide().mDialogueGuideCtrl->GetGameObject()->Find("Box")));
        Step();
    }
    // The canvas point at the centre of the running step's click image (the hole).
    static engine::Vector2 HoleCentre() {
        const GuideItem* step = Guide().GetCurGuideItem();
        return CentreOf(step->mClickImage->GetGameObject());
    }
    static engine::Vector2 CentreOf(engine::GameObject* object) {
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        rect->ForceUpdate();
        return rect->GetCanvasCenter();
    }
    static bool Finished(int group) {
        const auto& list = Model().mFinishedGuideGroupList;
        return std::find(list.begin(), list.end(), group) != list.end();
    }
    static bool Saved() { return PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA); }
    static void SaveNow() { MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA); }
};
