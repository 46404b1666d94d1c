/*
 * Checks that scene graphics stop being drawn while a full-screen dialog, or a tab dialog if so
 * configured, covers them. Dialogs are opened through the manager, the component on the scene part
 * reacts as frames pass, and the tests read the enabled flags of the image, text and sprite
 * renderers. Hiding waits half a second; showing again doesn't.
 */
#include "framework/HideRender.h"

#include <gtest/gtest.h>

#include "UiRootFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/DialogManager.h"

namespace {

// A scene part with an image, an inactive child's text, a sprite renderer and an inactive child's
// sprite renderer, beside the interface root.
class HideRenderTest : public testing_support::UiRootFixture {
  protected:
    void SetUp() override {
        UiRootFixture::SetUp();
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        engine::GameObject* part = scene.CreateObject("Farm");
        part->AddComponent<engine::RectTransform>();
        mImage = part->AddComponent<engine::Image>();
        engine::GameObject* hidden = part->CreateChild("Label");
        hidden->AddComponent<engine::RectTransform>();
        mText = hidden->AddComponent<engine::Text>();
        // Left out of Drawn and NotDrawn because it behaves differently: the text on this inactive
        // child is switched off with the rest, but its sprite renderer stays enabled.
        mHiddenRenderer = hidden->AddComponent<engine::SpriteRenderer>();
        hidden->SetActive(false);
        mRenderer = part->CreateChild("Mantis")->AddComponent<engine::SpriteRenderer>();
        // Added last, when the part and its children are complete, and given a frame to start.
        mHide = part->AddComponent<HideRender>();
        Step();
    }
    bool Drawn() const { return mImage->IsEnabled() && mText->IsEnabled() && mRenderer->IsEnabled(); }
    // Not the opposite of Drawn: both are false when just some of the three are switched off.
    bool NotDrawn() const { return !mImage->IsEnabled() && !mText->IsEnabled() && !mRenderer->IsEnabled(); }
    void Open(const std::string& name) {
        DialogManager::Instance()->CreateDialog(Path(name));
        // Gives the component a frame to notice the new dialog.
        Step();
    }

    engine::Image* mImage = nullptr;
    engine::Text* mText = nullptr;
    engine::SpriteRenderer* mRenderer = nullptr;
    engine::SpriteRenderer* mHiddenRenderer = nullptr;
    HideRender* mHide = nullptr;
};

TEST_F(HideRenderTest, AFullScreenDialogStopsTheDrawingHalfASecondLaterAndClosingItRestoresItAtOnce) {
    Open("ADialog");
    Advance(1);
    EXPECT_TRUE(Drawn());
    Open("FullDialog");
    Advance(0.45f);
    EXPECT_TRUE(Drawn());
    // Already true during the delay: the flag records the decision to hide, not whether drawing
    // has stopped.
    EXPECT_TRUE(mHide->mIsHided);
    Advance(0.1f);
    EXPECT_TRUE(NotDrawn());
    EXPECT_TRUE(mHiddenRenderer->IsEnabled());
    // -1 means that no delayed change is pending.
    EXPECT_EQ(mHide->mDelayChangeScheduler, -1);
    ASSERT_TRUE(DialogManager::Instance()->DestroyDialog(Path("FullDialog")));
    Step();
    EXPECT_TRUE(Drawn());
    EXPECT_FALSE(mHide->mIsHided);
}

TEST_F(HideRenderTest, AFullScreenDialogClosedWithinTheDelayNeverStopsTheDrawing) {
    Open("FullDialog");
    Advance(0.3f);
    ASSERT_TRUE(DialogManager::Instance()->DestroyDialog(Path("FullDialog")));
    // Looks at each of the 60 frames, since a leftover timer could switch drawing off for a moment
    // that a single check at the end would miss.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        ASSERT_TRUE(Drawn()) << frame;
    }
}

TEST_F(HideRenderTest, ATabDialogShownHidesOnlyWhenTheTemplateAsksForIt) {
    struct Case {
        bool hideWhenTab;
        bool hidden;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        mHide->mIsHideWhenTabDialog = c.hideWhenTab;
        mHide->mIsTabDialogShow = true;
        Advance(0.6f);
        EXPECT_EQ(NotDrawn(), c.hidden) << c.hideWhenTab;
        // Restores drawing, so the second case starts from the same state as the first.
        mHide->mIsTabDialogShow = false;
        Step();
        EXPECT_TRUE(Drawn());
    }
}

}  // namespace
