/*
 * Loads a small skeleton from JSON text and checks parsing, posing and playback against numbers
 * worked out by hand. SkeletonData is the shared, read-only description; a Skeleton holds one pose
 * of it, and an AnimationState holds tracks that play its animations. Time moves only through
 * Update, and the pose changes only when Apply writes the tracks into a Skeleton, so the tests
 * call them in that order. The last test lets the SkeletonAnimation component do both steps from
 * the engine's frame loop.
 */
#include "engine/anim/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The expected numbers below are derived from this text, so a change here means working them out
// again. Bones are numbered in file order: root 0, body 1, arm 2. The arm slot lists ArmUp besides
// its setup attachment, which lets the attack switch to it at 0.25 s; the null name at 0.4 s
// empties the slot.
const char* kMantis = R"({
  "bones": [{"name": "root"},
            {"name": "body", "parent": "root", "x": 0, "y": 10},
            {"name": "arm", "parent": "body", "x": 20, "y": 0, "rotation": 90, "scaleX": 2}],
  "slots": [{"name": "body", "bone": "body", "attachment": "Mantis/Body"},
            {"name": "arm", "bone": "arm", "attachment": "Mantis/Arm", "attachments": ["Mantis/ArmUp"]}],
  "animations": [
    {"name": "idle", "duration": 1,
     "bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 1, "y": 4}]}}},
    {"name": "attack", "duration": 0.5,
     "bones": {"arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -90}],
                       "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.5, "x": 0.5, "y": 3}]}},
     "attachments": {"arm": [{"time": 0.25, "name": "Mantis/ArmUp"}, {"time": 0.4, "name": null}]}}
  ]})";

class SkeletonTest : public testing_support::EngineTest {
  protected:
    // Parsed anew for each test, and shared by the Skeleton and the AnimationState built from it.
    std::shared_ptr<const SkeletonData> mData = SkeletonData::Parse(kMantis);
};

TEST_F(SkeletonTest, ReadsBonesSlotsAndAnimationsInFileOrder) {
    EXPECT_EQ(mData->bones.size(), 3u);
    EXPECT_EQ(mData->bones[2].parent, 1);
    // The listed attachments come first and the slot's setup attachment is added after them.
    EXPECT_EQ(mData->slots[1].attachments, (std::vector<std::string>{"Mantis/ArmUp", "Mantis/Arm"}));
    EXPECT_EQ(mData->AnimationNames(), (std::vector<std::string>{"idle", "attack"}));
    ASSERT_NE(mData->FindAnimation("attack"), nullptr);
    EXPECT_EQ(mData->FindAnimation("run"), nullptr);
}

// Each text breaks one rule, and the message must contain the paired words. A text that parses
// without throwing is reported by ADD_FAILURE; the last one is not JSON at all and must still
// arrive as a runtime_error.
TEST_F(SkeletonTest, BrokenFilesAreRefusedWithTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "parent"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "x"}]})", "unknown bone"},
        {R"({"bones": [{"name": "a"}], "animations": [{"name": "n", "bones": {"q": {}}}]})",
         "unknown bone q"},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "a"}],
             "animations": [{"name": "n", "attachments": {"s": [{"time": 0, "name": "Other"}]}}]})",
         "does not list"},
        {"{not json", "skeleton"},
    };
    for (auto& [text, reason] : cases) {
        try {
            SkeletonData::Parse(text);
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

// A slot takes only names from its own list, so Mantis/Body is refused for the arm although
// another slot uses it. An unknown slot is refused too, while the empty name is accepted and
// clears the slot.
TEST_F(SkeletonTest, SetAttachmentOnlyTakesWhatTheSlotLists) {
    Skeleton skeleton(mData);
    EXPECT_EQ(skeleton.GetAttachment("arm"), "Mantis/Arm");
    EXPECT_TRUE(skeleton.SetAttachment("arm", "Mantis/ArmUp"));
    EXPECT_EQ(skeleton.GetAttachment("arm"), "Mantis/ArmUp");
    EXPECT_FALSE(skeleton.SetAttachment("arm", "Mantis/Body"));
    EXPECT_FALSE(skeleton.SetAttachment("tail", "Mantis/Arm"));
    EXPECT_TRUE(skeleton.SetAttachment("arm", ""));
    EXPECT_EQ(skeleton.GetAttachment("arm"), "");
}

TEST_F(SkeletonTest, WorldTransformComposesParents) {
    Skeleton skeleton(mData);
    // Turning the body by 90 degrees carries the arm's offset (20, 0) to (0, 20); with the body at
    // (0, 10) the arm lands on (0, 30). The rotations add up to 90 + 90 = 180.
    skeleton.GetBone(1).rotation = 90;
    const auto arm = skeleton.WorldOf(2);
    EXPECT_NEAR(arm.position.x, 0, 1e-4f);
    EXPECT_NEAR(arm.position.y, 30, 1e-4f);
    EXPECT_FLOAT_EQ(arm.rotation, 180);
    EXPECT_FLOAT_EQ(arm.scale.x, 2);
    const auto all = skeleton.WorldTransforms();
    ASSERT_EQ(all.size(), 3u);
    for (int bone = 0; bone < 3; ++bone) {
        // Both ways of asking must agree exactly, so no tolerance is given.
        EXPECT_EQ(all[static_cast<size_t>(bone)].position, skeleton.WorldOf(bone).position);
        EXPECT_EQ(all[static_cast<size_t>(bone)].rotation, skeleton.WorldOf(bone).rotation);
    }
}

TEST_F(SkeletonTest, KeysAreInterpolatedOverTheSetupPose) {
    Skeleton skeleton(mData);
    AnimationState state(mData);
    state.SetAnimation(0, "attack", false);
    // Halfway through the 0.5 s attack the angle key is -45 and is added to the setup 90, while
    // scale keys multiply the setup scale: 0.75 * 2 in x and 2 * 1 in y. The attachment key at
    // 0.25 s already counts at exactly that time.
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.GetBone(2).rotation, 90 - 45);
    EXPECT_FLOAT_EQ(skeleton.GetBone(2).scale.x, 2 * 0.75f);
    EXPECT_FLOAT_EQ(skeleton.GetBone(2).scale.y, 2);
    EXPECT_EQ(skeleton.GetAttachment("arm"), "Mantis/ArmUp");
    // At 0.45 s the null key at 0.4 s has passed, so the slot is empty.
    state.Update(0.2f);
    state.Apply(skeleton);
    EXPECT_EQ(skeleton.GetAttachment("arm"), "");
}

TEST_F(SkeletonTest, LoopingTrackCompletesEachLoopAndQueuedAnimationFollows) {
    AnimationState state(mData);
    std::vector<std::string> completed;
    state.onComplete = [&](TrackEntry& e) { completed.push_back(e.Name()); };
    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "attack", false);
    state.Update(0.75f);
    EXPECT_EQ(state.GetCurrent(0)->Name(), "idle");
    state.Update(0.5f);  // idle's loop ends at 1 s: attack starts 0.25 s in
    EXPECT_EQ(state.GetCurrent(0)->Name(), "attack");
    EXPECT_FLOAT_EQ(state.GetCurrent(0)->time, 0.25f);
    // The attack does not loop: it completes once at 0.5 s and stays current. The second update
    // shows that it does not complete again.
    state.Update(1);
    state.Update(1);
    EXPECT_EQ(completed, (std::vector<std::string>{"idle", "attack"}));
    EXPECT_EQ(state.GetCurrent(0)->Name(), "attack");
}

TEST_F(SkeletonTest, QueuedWithDelayAndTimeScale) {
    AnimationState state(mData);
    // With a time scale of 2 each 0.125 s update moves the track by 0.25 s. The second one reaches
    // the 0.5 s delay, so the attack takes over before idle's loop would end at 1 s.
    state.timeScale = 2;
    state.SetAnimation(0, "idle", true);
    state.AddAnimation(0, "attack", false, 0.5f);
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(0)->Name(), "idle");
    state.Update(0.125f);
    EXPECT_EQ(state.GetCurrent(0)->Name(), "attack");
    // An unknown animation gives a null entry and a log line, so callers must check the result
    // before using it.
    EXPECT_EQ(state.SetAnimation(1, "fly", true), nullptr);
    EXPECT_TRUE(LogContains("skeleton animation not found: fly"));
}

TEST_F(SkeletonTest, EmptyAnimationReturnsTheBonesToTheSetupPoseAndDropsTheQueue) {
    Skeleton skeleton(mData);
    AnimationState state(mData);
    std::vector<std::string> completed;
    state.onComplete = [&](TrackEntry& e) { completed.push_back(e.Name()); };
    TrackEntryPtr idle = state.SetAnimation(0, "idle", true);
    // The entry has its own callback besides the state's; if the replaced idle completed, this
    // text would show up in the list below.
    idle->onComplete = [&](TrackEntry&) { completed.push_back("idle entry"); };
    state.AddAnimation(0, "attack", false);
    state.Update(0.5f);
    state.Apply(skeleton);
    // Half of idle's 0 to 4 movement is added to the body's setup height of 10.
    EXPECT_FLOAT_EQ(skeleton.GetBone(1).position.y, 10 + 2);

    TrackEntryPtr empty = state.SetEmptyAnimation(0, 0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(state.GetCurrent(0), empty);
    state.Update(1);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.GetBone(1).position.y, 10);
    // The replaced idle never completes and the queued attack never starts.
    EXPECT_EQ(completed, (std::vector<std::string>{"<empty>"}));
    EXPECT_EQ(state.GetCurrent(0), empty);
    // The track plays again after it.
    state.SetAnimation(0, "idle", true);
    state.Update(0.5f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.GetBone(1).position.y, 10 + 2);
}

TEST_F(SkeletonTest, ComponentStepsInTheAnimationPhase) {
    GameObject* object = World::Instance().GetActiveScene().CreateObject("Mantis");
    auto* anim = object->AddComponent<SkeletonAnimation>(mData);
    anim->GetState().SetAnimation(0, "idle", true);
    anim->timeScale = 0.5f;
    // Four frames of 0.25 s at half speed bring idle to 0.5 s, which lifts the body by 2. While
    // the object is inactive, four more frames must leave the track time at 0.5.
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(anim->GetSkeleton().GetBone(1).position.y, 10 + 2);
    object->SetActive(false);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(anim->GetState().GetCurrent(0)->time, 0.5f);
}

}  // namespace
