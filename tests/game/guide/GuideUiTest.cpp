
/*
 * Drives the guide with taps and drags, binds steps from templates, and plays the shipped start
 * group through to the first save. The click and drag tests put a step straight into the manager,
 * send pointer events at canvas points and count which buttons received them. The template tests
 * write a prefab, instantiate it and look at the bound steps or at the binding errors. The last
 * fixture loads the shipped guide table over the same scene and checks when saving becomes
 * possible.
 */
#include "GuideTestBase.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "framework/PlayerPrefsEx.h"
#include "guide/EventTriggerListener.h"
#include "support/ShippedTables.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The guide driven as a finger would, through real pointer events.
class GuideUiTest : public guide_test::GuideTestBase {
  protected:
    std::shared_ptr<GuideItem> StartClick(bool enablePass = true) {
        auto item = ClickItem("T10_1");
        item->mEnablePass = enablePass;
        // Goes straight to the manager, so neither the saved progress nor a list decides whether
        // the step starts.
        Guide().AddGuide(item);
        Step();
        return item;
    }
};

TEST_F(GuideUiTest, ATapInTheHoleEndsTheStepAndReachesTheTargetAndWhatLiesBelowOnce) {
    StartClick();
    ui.Tap(CentreOf(mTarget));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Clicks("Target"), 1);
    // "Under" is hidden by the target and would not get this tap by itself; the guide passes it on
    // because mEnablePass is set.
    EXPECT_EQ(Clicks("Under"), 1);
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(mTarget->GetComponent<EventTriggerListener>(), nullptr);
    EXPECT_FALSE(View("CircleCut")->IsActiveSelf());
    ui.Tap(CentreOf(mTarget));  // the guide is gone: the button alone
    EXPECT_EQ(Clicks("Target"), 2);
    EXPECT_EQ(Clicks("Under"), 1);
}

TEST_F(GuideUiTest, WithoutPassingOnOnlyTheTargetGetsTheTap) {
    StartClick(false);
    ui.Tap(CentreOf(mTarget));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Clicks("Target"), 1);
    EXPECT_EQ(Clicks("Under"), 0);
}

TEST_F(GuideUiTest, ATapOnTheMaskDoesNothing) {
    auto item = StartClick();
    // The point is the centre of "Elsewhere": half of 1080 across, and 960 + 600 down. Without the
    // mask this tap would count as a click.
    ui.Tap({540, 1560});  // the "Elsewhere" button under the dark part
    ui.Tap({100, 100});
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    EXPECT_EQ(Clicks("Elsewhere"), 0);
    EXPECT_EQ(Clicks("Target"), 0);
    EXPECT_EQ(ClickSounds(), 0);
}

TEST_F(GuideUiTest, ATapDuringTheTouchDelayIsIgnored) {
    auto item = ClickItem("T10_1");
    item->mMaskTouchDelayTime = 0.5f;
    Guide().AddGuide(item);
    Step();
    ui.Tap(CentreOf(mTarget));
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    EXPECT_EQ(Clicks("Target"), 0);
    // The delay is also kept inside the handler, not just by the mask that covers the screen.
    Guide().ClickEvent(mTarget, *std::make_unique<engine::PointerEventData>());  // even a direct call
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    // At least one frame of the delay has already run in the Step above, so 0.5 s more is enough
    // to end it.
    Advance(0.5f);
    EXPECT_FALSE(View("DelayOperationMask")->IsActiveSelf());
    ui.Tap(CentreOf(mTarget));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
}

TEST_F(GuideUiTest, AClickAllStepEndsOnATapAnywhereThroughTheOperationMask) {
    auto item = ClickItem("T10_1");
    item->mClickGuideContineType = GuideContinueType::ClickAll;
    Guide().AddGuide(item);
    Step();
    EXPECT_TRUE(View("OperationMask")->IsActiveSelf());
    // The mask listens in place of the target, so a tap far from the target, as at 100, 1800, ends
    // the step.
    EXPECT_EQ(mTarget->GetComponent<EventTriggerListener>(), nullptr);
    ui.Tap({100, 1800});
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_FALSE(View("OperationMask")->IsActiveSelf());
    // The mask also covers the start delay of other steps, so a listener left on it could react to
    // taps meant for none.
    EXPECT_EQ(View("OperationMask")->GetComponent<EventTriggerListener>(), nullptr);
}

TEST_F(GuideUiTest, AStepWaitingForAGameplayMomentLetsTheTapThroughToWhatIsBelow) {
    auto item = ClickItem("T10_1");
    item->mFinishedCommand = GuideCommand::FinishClickEgg;
    Guide().AddGuide(item);
    Step();
    // A step that waits for a command puts no listener on its target. The tap therefore works the
    // button without ending the step, and only the matching FinishedCommand below does that.
    EXPECT_EQ(mTarget->GetComponent<EventTriggerListener>(), nullptr);
    ui.Tap(CentreOf(mTarget));
    EXPECT_EQ(Clicks("Target"), 1);
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    Guide().FinishedCommand(GuideCommand::FinishClickEgg);
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
}

TEST_F(GuideUiTest, DraggingTheTargetToItsEndEndsADragStep) {
    Guide().AddGuide(DrawItem("T10_1"));
    Step();
    const Vector2 along = CentreOf(mDragEnd) - CentreOf(mTarget);
    // A fifth of the way is 80 of 400, which misses the end by 320 and leaves the step running.
    ASSERT_TRUE(ui.DragObject(mCanvas, "Target", along * 0.2f));  // far too short
    EXPECT_NE(Guide().GetCurGuideItem(), nullptr);
    ASSERT_TRUE(ui.DragObject(mCanvas, "Target", along));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(mTarget->GetComponent<EventTriggerListener>(), nullptr);
}

TEST_F(GuideUiTest, ADragEndsTheStepOnlyWhenItMissesByLessThan200) {
    // The limit itself does not count: moving 200.1 of the 400 misses by 199.9 and ends the step,
    // while moving exactly 200 does not.
    const std::pair<float, bool> cases[] = {{199.9f, true}, {200, false}, {0, true}};
    for (const auto& [miss, ends] : cases) {
        SCOPED_TRACE(miss);
        Guide().AddGuide(DrawItem("T10_1"));
        const Vector2 along = CentreOf(mDragEnd) - CentreOf(mTarget);  // 400 to the right
        engine::PointerEventData data;
        // The press is nowhere near the target: what counts is how far the finger moved, compared
        // with the way from start to end.
        data.pressPosition = {100, 100};
        data.position = data.pressPosition + along - Vector2{miss, 0};
        Guide().EndDragEvent(mTarget, data);
        EXPECT_EQ(Guide().GetCurGuideItem() == nullptr, ends);
        // Clears the step that the 200 case leaves running, so the next case starts without one.
        Guide().mCurGuide.reset();
    }
}

TEST_F(GuideUiTest, AStepTemplateBindsItsStepsAndEventsAndRunsThem) {
    engine::World::Instance().GetActiveScene().CreateObject("Farm");
    // The steps name their targets by child name, and the event gives object, component, method
    // and argument as strings; binding turns these into handles and calls. The first step is a
    // click on "Button", the second needs nothing but its row.
    AddAsset("Test/Steps.prefab", {{"rect", {{"size", {0, 0}}}},
                                   {"components",
                                    {{{"class", "GuideCtrl"},
                                      {"mGuideList",
                                       {{{"mGuideID", "T10_1"},
                                         {"mGuideType", 0},
                                         {"mClickImage", "Button"},
                                         {"mEnablePass", true},
                                         {"mOnGuideEnd",
                                          {{{"target", "Probe"},
                                            {"component", "GuideEventProbe"},
                                            {"method", "EndGuideEvent"},
                                            {"arg", "T10_1"}}}}},
                                        {{"mGuideID", "T10_2"}, {"mGuideType", 2}}}}}}},
                                   {"children",
                                    {{{"name", "Probe"},
                                      {"rect", {{"size", {0, 0}}}},
                                      {"components", {{{"class", "GuideEventProbe"}}}}},
                                     {{"name", "Button"},
                                      {"rect", {{"position", {0, -300}}, {"size", {200, 80}}}},
                                      {"components", {{{"class", "Image"}}}}}}}});
    const engine::Template::Result steps = engine::Template::Instantiate("Test/Steps.prefab", mCanvas);
    ASSERT_TRUE(steps.errors.empty()) << ::testing::PrintToString(steps.errors);
    // Instantiating appended the steps above the guide root. Index 0 moves them below it, so the
    // tap on "Button" has to pass through the hole in the mask.
    steps.root->SetSiblingIndex(0);
    Step(2);
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Guide().GetCurGuideItem()->mGuideID, "T10_1");
    ui.Tap(CentreOf(steps.root->Find("Button")));
    EXPECT_EQ(steps.root->Find("Probe")->GetComponent<guide_test::GuideEventProbe>()->calls,
              std::vector<std::string>{"end T10_1"});
    // The tap saved group 10 with index 2, so the list's second step is accepted in the next
    // frame.
    Step();
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Guide().GetCurGuideItem()->mGuideID, "T10_2");
}

TEST_F(GuideUiTest, BindingRefusesAStepWhoseRowTargetsOrEventsDoNotResolve) {
    struct Case {
        const char* what;
        nlohmann::json step;
        const char* error;
    };
    // Each step has a single fault to report. In the last case "Button" has no probe either, yet
    // the one error expected names the method, so an unknown method is reported ahead of the
    // absent component.
    const Case cases[] = {
        {"no row", {{"mGuideID", "Nope"}, {"mGuideType", 2}}, "no row in the Guide table"},
        {"no click image", {{"mGuideID", "T10_1"}, {"mGuideType", 0}}, "no click image"},
        {"a trigger nothing reports",
         {{"mGuideID", "T10_1"}, {"mGuideType", 2}, {"mTriggerCommand", 3}},
         "trigger command nothing reports"},
        {"a drag without its end",
         {{"mGuideID", "T10_1"}, {"mGuideType", 1}, {"mClickImage", "Button"}, {"mDrawStart", "Button"}},
         "without its start and end"},
        {"a click image that is not there",
         {{"mGuideID", "T10_1"}, {"mGuideType", 0}, {"mClickImage", "Gone"}},
         "Gone"},
        {"an event without its component",
         {{"mGuideID", "T10_1"},
          {"mGuideType", 2},
          {"mOnGuideStart",
           {{{"target", "Button"}, {"component", "GuideEventProbe"}, {"method", "StartGuideEvent"}}}}},
         "has no GuideEventProbe"},
        {"an event method that is not there",
         {{"mGuideID", "T10_1"},
          {"mGuideType", 2},
          {"mOnGuideStart", {{{"target", "Button"}, {"component", "GuideEventProbe"}, {"method", "Nope"}}}}},
         "GuideEventProbe.Nope"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new key for every case, because AddAsset only appends to the index.
        const std::string key = "Test/Broken" + std::to_string(n++) + ".prefab";
        AddAsset(key, {{"rect", {{"size", {0, 0}}}},
                       {"components", {{{"class", "GuideCtrl"}, {"mGuideList", {c.step}}}}},
                       {"children",
                        {{{"name", "Button"},
                          {"rect", {{"size", {10, 10}}}},
                          {"components", {{{"class", "Image"}}}}}}}});
        const engine::Template::Result result = engine::Template::Instantiate(key, mCanvas);
        // Exactly one error is required, so a fault that sets off further messages fails as well.
        ASSERT_EQ(result.errors.size(), 1u);
        EXPECT_NE(result.errors[0].find(c.error), std::string::npos) << result.errors[0];
    }
}

// A new game with the shipped start group: saving waits until its two dialogue steps are clicked.
class StartGuideTest : public guide_test::GuideTestBase {
  protected:
    void SetUp() override {
        // The base set-up comes first because it builds the scene and the guide root. The shipped
        // table is then loaded before the user model is set up as a new game.
        GuideTestBase::SetUp();
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        ASSERT_TRUE(StaticDataInterface::Guide.Init());
        UserModel::Instance().Init();
    }
    // Only tells whether a save has ever been written, so a later save cannot be told from an
    // earlier one.
    static bool Saved() { return PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA); }
};

TEST_F(StartGuideTest, TheWelcomeGroupFinishedByTwoDialogueClicksLetsTheGameSave) {
    ASSERT_EQ(StaticDataInterface::Guide.GetStartGuideGroupID(), 1);
    ASSERT_TRUE(engine::Template::Instantiate(GuideComponents::kMainSceneGuide, nullptr).errors.empty());
    Step();
    // Asks for a save while the first dialogue is open; the request must leave no data behind.
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    EXPECT_FALSE(Saved());
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(ui.TextOf(Root(), "Dialogue/Box/Text"), "欢迎来到螳螂农场！在这里培育属于你的螳螂军团吧。");
    ui.Tap(CentreOf(View("Dialogue/Box")));
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    // One click is not enough, since the group still has its second step to go.
    EXPECT_FALSE(Saved());
    Advance(0.5f);
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(ui.TextOf(Root(), "Dialogue/Box/Text"), "先看看你的两只螳螂吧。");
    ui.Tap(CentreOf(View("Dialogue/Box")));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    // The list must hold group 1 and nothing else, once.
    EXPECT_EQ(UserModel::Instance().mFinishedGuideGroupList, std::vector<int>{1});
    MessageManager::Instance().EmitMessage(Constant::MSG_SAVE_DATA);
    EXPECT_TRUE(Saved());
    // The scene's list is still there during these frames, so it is the finished group that keeps
    // the steps from starting again.
    Step(10);
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);  // a finished group never runs again
}

}  // namespace
