/*
 * Steps a PressChain against real buttons and reads back which of them were clicked, from a string
 * that the button handlers append to. A typical test adds buttons, hooks a chain into the input
 * phase, steps a number of frames, and then checks the clicks and the reason Unfinished() gives.
 * Between them the tests cover what holds a press back: a busy scene, or a button that is missing,
 * moving, ambiguous, covered or not interactable. The last one covers the bound after which
 * waiting becomes failure.
 */
#include "app/PressChain.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace {

// A canvas with buttons made on demand, and a chain stepped in the input phase as the program
// steps it; the busy check answers what the test says.
class PressChainTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mCanvas = engine::World::Instance().GetActiveScene().CreateObject("Canvas");
        mCanvas->AddComponent<engine::Canvas>();
    }
    // Without a parent the button goes directly on the canvas. A click is logged as the name and a
    // semicolon, so mClicks shows both the order of the clicks and any repeat.
    void AddButton(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::CreateUiObject(parent ? parent : mCanvas, name);
        engine::RectTransform::Of(object)->sizeDelta = {200, 100};
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>()->SetHandler(
            [this](const std::string& n) { mClicks += n + ";"; });
    }
    // The hook holds its own share of the chain, which keeps it alive independently of mChain. The
    // busy check reads mBusy when it is called, so a test can change the answer after the chain is
    // built.
    void Chain(std::vector<std::string> names) {
        mChain = std::make_shared<PressChain>(std::move(names), [this]() { return mBusy; });
        auto chain = mChain;
        engine::World::Instance().AddPhaseHook(engine::World::Phase::Input, [chain] { chain->Step(); });
    }

    engine::GameObject* mCanvas = nullptr;
    std::shared_ptr<PressChain> mChain;
    // Empty means free to press; a text means busy and turns up in Unfinished() as the reason.
    std::optional<std::string> mBusy;
    std::string mClicks;
};

TEST_F(PressChainTest, APressWaitsWhileTheSceneIsLoadingAndIsDeliveredOnceAfter) {
    AddButton("Formation");
    mBusy = "a scene is loading";
    Chain({"Formation"});
    Step(30);
    EXPECT_EQ(mClicks, "") << "a press during the set-up is kept, not used up";
    EXPECT_FALSE(mChain->Done());
    EXPECT_NE(mChain->Unfinished().find("a scene is loading"), std::string::npos);
    mBusy.reset();
    Step(4);
    EXPECT_EQ(mClicks, "Formation;");
    EXPECT_TRUE(mChain->Done());
    EXPECT_EQ(mChain->Unfinished(), "");
    // Of the four frames stepped since the scene became free, the chain counts two since its last
    // press.
    ASSERT_TRUE(mChain->FramesSinceLast());
    EXPECT_EQ(*mChain->FramesSinceLast(), 2);
    EXPECT_TRUE(LogContains("pressed Formation"));
}

TEST_F(PressChainTest, PressesGoInOrderEachWaitingForItsButton) {
    AddButton("Chapter");
    Chain({"Chapter", "StartChapter"});
    Step(10);
    EXPECT_EQ(mClicks, "Chapter;");
    // The count stays empty while a name is still waiting, even though the first press went
    // through.
    EXPECT_FALSE(mChain->FramesSinceLast());
    EXPECT_NE(mChain->Unfinished().find("press StartChapter not delivered before the last frame: no button"),
              std::string::npos)
        << mChain->Unfinished();
    AddButton("StartChapter");
    // Three frames without a click and a fourth with one pin the delay exactly, so a press that
    // came a frame early would fail here.
    Step(3);
    EXPECT_EQ(mClicks, "Chapter;") << "a button made after the last frame is drawn first";
    Step();
    EXPECT_EQ(mClicks, "Chapter;StartChapter;");
}

TEST_F(PressChainTest, AButtonStillSlidingInIsPressedOnlyOnceItRests) {
    AddButton("OneClickBattle");
    engine::RectTransform* rect = engine::RectTransform::Of(mCanvas->Find("OneClickBattle"));
    int slideFrames = 10;
    // The slide lasts ten frames of 30 units, as long as the first Step below, so the button has
    // not yet rested when the wait is checked. The hook refers to locals of this test, so frames
    // may be stepped only while its body runs.
    engine::World::Instance().AddPhaseHook(engine::World::Phase::Animation, [&] {
        if (slideFrames-- > 0)
            rect->SetAnchoredPosition(rect->GetAnchoredPosition() + engine::Vector2{0, 30});
    });
    Chain({"OneClickBattle"});
    Step(10);
    EXPECT_EQ(mClicks, "");
    EXPECT_NE(mChain->Unfinished().find("OneClickBattle is moving"), std::string::npos)
        << mChain->Unfinished();
    Step(4);
    EXPECT_EQ(mClicks, "OneClickBattle;");
}

TEST_F(PressChainTest, APathOfNamesPressesTheButtonBelowItsPanelAtAnyDepth) {
    AddButton("Close");
    engine::GameObject* panel = engine::CreateUiObject(mCanvas, "Panel");
    engine::RectTransform::Of(panel)->sizeDelta = {600, 600};
    engine::RectTransform::Of(panel)->SetAnchoredPosition({0, 400});
    // This level is left out of the path "Panel/Close", which shows that a path need not name each
    // parent.
    engine::GameObject* background = engine::CreateUiObject(panel, "Bg");
    AddButton("Close", background);
    // Both buttons would log "Close;", so the outer one gets a text of its own to tell them apart.
    mCanvas->Find("Close")->GetComponent<engine::Button>()->SetHandler(
        [this](const std::string&) { mClicks += "the other Close;"; });
    Chain({"Panel/Close"});
    Step(4);
    EXPECT_EQ(mClicks, "Close;");
}

TEST_F(PressChainTest, ANameTwoDrawnButtonsCarryIsNotPressedAndTheReasonNamesBoth) {
    AddButton("Close");
    engine::GameObject* panel = engine::CreateUiObject(mCanvas, "Panel");
    // An offset of 400 against a button height of 100 keeps the two apart, so the shared name is
    // what stops the press, not one button covering the other.
    engine::RectTransform::Of(panel)->SetAnchoredPosition({0, 400});
    AddButton("Close", panel);
    Chain({"Close"});
    Step(10);
    EXPECT_EQ(mClicks, "");
    EXPECT_EQ(
        mChain->Unfinished(),
        "press Close not delivered before the last frame: Close is ambiguous: it names Canvas/Close and "
        "Canvas/Panel/Close");
}

TEST_F(PressChainTest, ACoveredButtonIsNotPressedAndTheReasonNamesWhatCoversIt) {
    AddButton("Fight");
    // Made after the button, the mask is drawn over it, and its image blocks the press without
    // being a button itself.
    engine::GameObject* mask = engine::CreateUiObject(mCanvas, "GuideMask");
    engine::RectTransform::Of(mask)->sizeDelta = {1080, 1920};
    mask->AddComponent<engine::Image>();
    Chain({"Fight"});
    Step(10);
    EXPECT_EQ(mClicks, "");
    EXPECT_EQ(mChain->Unfinished(),
              "press Fight not delivered before the last frame: Fight is covered by Canvas/GuideMask");
    // The waiting press was kept, so it goes through once the cover is gone.
    mask->SetActive(false);
    Step(4);
    EXPECT_EQ(mClicks, "Fight;");
}

TEST_F(PressChainTest, APressStillWaitingAfterTheBoundFailsTheChainWithTheReason) {
    AddButton("Fight");
    mCanvas->Find("Fight")->GetComponent<engine::Button>()->interactable = false;
    Chain({"Fight", "GetReward"});
    // One frame short of the bound: after 3599 frames the chain still waits, and the next frame
    // fails it.
    Step(static_cast<int>(PressChain::kWaitFrames) - 1);
    EXPECT_FALSE(mChain->Failed());
    Step(1);
    ASSERT_TRUE(mChain->Failed());
    EXPECT_EQ(mChain->Unfinished(),
              "press Fight not delivered within 3600 frames: Fight is not interactable");
    EXPECT_EQ(LogCount("press Fight not delivered within 3600 frames"), 1);
    // Failure is final: the cause is removed here, yet the press is not taken up again.
    mCanvas->Find("Fight")->GetComponent<engine::Button>()->interactable = true;
    Step(3);
    EXPECT_EQ(mClicks, "") << "a failed chain presses nothing more";
}

}  // namespace
