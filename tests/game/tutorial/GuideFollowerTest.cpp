/*
 * Runs a GuideFollower against the real tutorial and watches what it does in the player's place:
 * reading and tapping dialogues, dragging, confirming a reward dialog and ending the run. Each
 * test creates the follower with Follow before BuildMain builds the main scene, then lets game
 * time pass. Results are read from the guide's current step, the log, the queued pointer events
 * and the quit requests that QuitCounter counts.
 */
#include <memory>
#include <vector>

#include "TutorialTest.h"
#include "engine/core/Input.h"
#include "engine/platform/Platform.h"
#include "model/GameFunction.h"
#include "guide/GuideFollower.h"

namespace {

using engine::PointerEvent;

// Counts the program's requests to quit.
class QuitCounter final : public engine::Platform {
  public:
    void RequestQuit() override { ++mQuits; }
    int mQuits = 0;
};

class GuideFollowerTest : public TutorialTest {
  protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // Installed after the base set-up and removed before the base tear-down, so the counter is
        // in place just for the test itself.
        engine::Platform::Install(mPlatform);
    }
    void TearDown() override {
        engine::Platform::Install(nullptr);
        TutorialTest::TearDown();
    }
    // The delay is set before any frame is stepped, so the follower's first update already sees
    // the test's value.
    GuideFollower& Follow(float readDelay) {
        engine::GameObject* object = engine::World::Instance().GetKeptScene().CreateObject("GuideFollower");
        GuideFollower* follower = object->AddComponent<GuideFollower>();
        follower->mReadDelay = readDelay;
        return *follower;
    }
    // The pointer events queued for the next frame, left in the queue.
    static std::vector<PointerEvent> Queued() {
        std::vector<PointerEvent> events;
        // Poll removes what it returns, so the queue is emptied here and then refilled in the same
        // order; otherwise the next frame would never receive the follower's input.
        for (PointerEvent e; engine::Input::Instance().Poll(e);) events.push_back(e);
        for (const PointerEvent& e : events) engine::Input::Instance().Push(e);
        return events;
    }
    static engine::Vector2 FarmAreaCentre(const std::string& name) {
        return CentreOf(engine::World::Instance().Find("BreedScene")->Find("FarmCanvas/GuideAreas/" + name));
    }

    std::shared_ptr<QuitCounter> mPlatform = std::make_shared<QuitCounter>();
};

TEST_F(GuideFollowerTest, ReadsADialogueStepForTheReadDelayThenTapsItsBox) {
    StartNewGame();
    Follow(2.0f);
    BuildMain();
    ASSERT_TRUE(WaitForStep("G1_1"));
    // 1.8 s is short of the 2 s delay; the further 0.4 s makes 2.2 s, past it.
    Advance(1.8f);
    EXPECT_EQ(CurrentStep(), "G1_1");
    Advance(0.4f);
    EXPECT_NE(CurrentStep(), "G1_1");
    EXPECT_TRUE(LogContains("【跟随引导】G1_1 对话：点击 (540,960)，点中 UIRoot/GuideRoot/Dialogue"));
}

TEST_F(GuideFollowerTest, DragsADrawStepFromTheHandsStartToItsEndInAMoveEachFrameForPointThreeSeconds) {
    StartNewGame();
    Follow(0.5f);
    BuildMain();
    ASSERT_TRUE(WaitForStep("G101_2", 10));
    const engine::Vector2 from = FarmAreaCentre("MoveFrom"), to = FarmAreaCentre("MoveTo");
    std::vector<std::vector<PointerEvent>> frames;
    // Recording starts at the first frame with an event and then keeps empty frames too, so that a
    // gap in the drag shows up below. It stops at the release. The limit of 120 frames is ample:
    // about 30 for the 0.5 s delay and 19 for the drag.
    for (int i = 0; i < 120 && (frames.empty() || frames.back().empty() ||
                                frames.back().back().type != PointerEvent::Type::Up);
         ++i) {
        Step();
        const std::vector<PointerEvent> queued = Queued();
        if (!queued.empty() || !frames.empty()) frames.push_back(queued);
    }
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames.front().size(), 1u);
    EXPECT_EQ(frames.front()[0].type, PointerEvent::Type::Down);
    EXPECT_EQ(frames.front()[0].position.x, from.x);
    EXPECT_EQ(frames.front()[0].position.y, from.y);
    // 0.3 s at 60 frames a second: a move in each of 18 frames, the last one with the release.
    ASSERT_EQ(frames.size(), 19u);
    float lastX = from.x;
    for (size_t i = 1; i < frames.size(); ++i) {
        ASSERT_FALSE(frames[i].empty()) << "frame " << i;
        EXPECT_EQ(frames[i][0].type, PointerEvent::Type::Move);
        // The target lies to the right of the start, so x must grow in every frame; a repeated
        // position would fail.
        EXPECT_GT(frames[i][0].position.x, lastX);
        lastX = frames[i][0].position.x;
    }
    ASSERT_EQ(frames.back().size(), 2u);
    EXPECT_EQ(frames.back()[1].type, PointerEvent::Type::Up);
    EXPECT_FLOAT_EQ(frames.back()[1].position.x, to.x);
    EXPECT_FLOAT_EQ(frames.back()[1].position.y, to.y);
    // The drag must also work as input: the next step comes up once the queued release has been
    // handled.
    ASSERT_TRUE(WaitForStep("G101_3"));
}

TEST_F(GuideFollowerTest, ConfirmsARewardDialogTheGuideLeavesOpenOnceItHasBeenRead) {
    Follow(1.0f);
    BuildMain();
    const GoodsList goods = ApiHelper::UpdateProps(Constant::Gold_ID, 100);
    GameFunction::OpenRewardDialog(&goods);
    Step();
    ASSERT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
    // With the frame stepped above, about 0.92 s have passed, still under the 1 s delay.
    Advance(0.9f);
    EXPECT_TRUE(IsOpen(Constant::ShowRewardPropsDialog));
    Advance(1.0f);
    EXPECT_FALSE(IsOpen(Constant::ShowRewardPropsDialog));
    // Exactly one tap is logged, so the dialog is not confirmed again in the frames after it
    // closes.
    EXPECT_EQ(LogCount("【跟随引导】关闭 ShowRewardPropsDialog：点击 OK"), 1);
}

TEST_F(GuideFollowerTest, EndsTheRunOnceTheMainSceneHasNothingLeftToFollow) {
    const GuideFollower& follower = Follow(1.0f);
    BuildMain();
    EXPECT_EQ(follower.Left(), "");
    // Having nothing left is not enough; it must stay so for the settle time. The extra 0.1 s adds
    // about six frames, and the count of 1 shows that the quit request is not repeated in them.
    Advance(GuideFollower::kSettleSeconds + 0.1f);
    EXPECT_TRUE(follower.IsOver());
    EXPECT_EQ(mPlatform->mQuits, 1);
    EXPECT_TRUE(LogContains("【跟随引导】引导走完了"));
}

TEST_F(GuideFollowerTest, ANewGameIsNotOverWhileItsFirstGroupIsOpen) {
    StartNewGame();
    // With so long a delay the first dialogue stays untapped, which keeps its step open past the
    // settle time.
    const GuideFollower& follower = Follow(100.0f);
    // Before a step is on screen the answer names the group; once G1_1 is shown it names the step.
    EXPECT_EQ(follower.Left(), "引导组1还没走完");
    BuildMain();
    ASSERT_TRUE(WaitForStep("G1_1"));
    EXPECT_EQ(follower.Left(), "引导步骤G1_1还在进行");
    Advance(GuideFollower::kSettleSeconds + 0.1f);
    EXPECT_FALSE(follower.IsOver());
    EXPECT_EQ(mPlatform->mQuits, 0);
}

}  // namespace
