/*
 * Tests the rules by which the guide manager accepts, starts, ends and records steps, mostly
 * without pointer input. A step reaches the manager either through AddGuide or through a list that
 * offers it every frame and is held to CheckGuide. Ending a step moves the saved group and index
 * in UserModel on, and these decide which step is accepted next. Tests of waits and trigger
 * commands count frames of a sixtieth of a second, so their Step counts matter.
 */
#include "guide/GuideManager.h"

#include <functional>

#include "GuideTestBase.h"
#include "framework/GameSettings.h"

namespace {

using guide_test::GuideTestBase;

// The helpers are public because the arrange functions of CheckCase reach them through a
// GuideManagerTest reference. The inherited Guide() is protected and cannot be called that way,
// hence Manager().
class GuideManagerTest : public GuideTestBase {
  public:
    UserModel& Model() { return UserModel::Instance(); }
    void Saved(int group, int index) {
        Model().mGuideGroupID = group;
        Model().mGuideIndexID = index;
    }
    void SetFinished(std::vector<int> groups) { Model().mFinishedGuideGroupList = std::move(groups); }
    // Asks for exactly one entry, so a group that was added to the list twice counts as a failure
    // too.
    bool Finished(int group) const {
        const auto& list = UserModel::Instance().mFinishedGuideGroupList;
        return std::count(list.begin(), list.end(), group) == 1;
    }
    GuideManager& Manager() { return Guide(); }
};

// One row of the CheckGuide table: arrange changes the model, the guide row or the item just
// before the check, and accepted is the answer expected.
struct CheckCase {
    const char* what;
    const char* step;
    std::function<void(GuideManagerTest&, GuideItem&)> arrange;
    bool accepted;
};

TEST_F(GuideManagerTest, CheckGuideAppliesItsTestsInOrder) {
    const CheckCase cases[] = {
        {"a first step with nothing saved", "T10_1", [](auto&, auto&) {}, true},
        {"a later step with nothing saved", "T10_2", [](auto&, auto&) {}, false},
        {"a begin step with nothing saved", "T10_3", [](auto&, auto&) { RowOf("T10_3").IsBegin = true; },
         true},
        {"a finished group", "T10_1", [](auto& t, auto&) { t.SetFinished({10}); }, false},
        {"a finished group that is the saved one", "T10_2",
         [](auto& t, auto&) {
             // The saved group wins over the finished list: group 10 is in both, and its step at
             // the saved index 2 is still accepted.
             t.SetFinished({10});
             t.Saved(10, 2);
         },
         true},
        {"the saved group at another index", "T10_3", [](auto& t, auto&) { t.Saved(10, 2); }, false},
        {"another group than the saved one", "T11_1", [](auto& t, auto&) { t.Saved(10, 2); }, false},
        {"a chapter not past RequireStage", "T10_1", [](auto&, auto&) { RowOf("T10_1").RequireStage = 1; },
         false},
        {"a chapter past RequireStage", "T10_1",
         [](auto& t, auto&) {
             // The chapter must be greater than RequireStage: with 1 required, chapter 1 is
             // refused in the case above and chapter 2 passes.
             RowOf("T10_1").RequireStage = 1;
             t.Model().mChapterID = 2;
         },
         true},
        {"a closed unlock key", "T10_1",
         [](auto&, auto&) {
             Gate("GuideGate", 1);
             RowOf("T10_1").OpenMod = "GuideGate";
         },
         false},
        {"an open unlock key", "T10_1",
         [](auto& t, auto&) {
             // The same gate as in the closed case; moving the chapter from 1 to 2 is what opens
             // it.
             Gate("GuideGate", 1);
             RowOf("T10_1").OpenMod = "GuideGate";
             t.Model().mChapterID = 2;
         },
         true},
        {"an unfinished required group", "T10_1",
         [](auto&, auto&) { RowOf("T10_1").RequireGuideGroupID = 11; }, false},
        {"a finished required group", "T10_1",
         [](auto& t, auto&) {
             RowOf("T10_1").RequireGuideGroupID = 11;
             t.SetFinished({11});
         },
         true},
        {"a trigger that is not pending", "T10_1",
         [](auto&, GuideItem& item) { item.mTriggerCommand = GuideCommand::OpenEgg; }, false},
        {"a trigger that is pending", "T10_1",
         [](auto& t, GuideItem& item) {
             item.mTriggerCommand = GuideCommand::OpenEgg;
             t.Manager().TriggerCommand(GuideCommand::OpenEgg);
         },
         true},
        {"another trigger pending", "T10_1",
         [](auto& t, GuideItem& item) {
             item.mTriggerCommand = GuideCommand::OpenEgg;
             t.Manager().TriggerCommand(GuideCommand::Intruder);
         },
         false},
        {"a chapter past SkipStageID", "T10_1",
         [](auto& t, auto&) {
             // The step is skipped only once the chapter is greater than SkipStageID: chapter 2 is
             // refused here, while chapter 1 passes in the next case.
             RowOf("T10_1").SkipStageID = 1;
             t.Model().mChapterID = 2;
         },
         false},
        {"a chapter at SkipStageID", "T10_1", [](auto&, auto&) { RowOf("T10_1").SkipStageID = 1; }, true},
        {"a running step", "T11_1", [](auto& t, auto&) { t.Manager().AddGuide(Item("T10_1")); }, false},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<GuideItem> item = Item(c.step);
        c.arrange(*this, *item);
        EXPECT_EQ(Guide().CheckGuide(*item), c.accepted);
        // The cases share one manager, model and table, so each one is undone here. Dropping the
        // current step directly avoids ending it, which would save progress. No frame runs in this
        // loop, so a trigger stays pending until it is cleared by hand.
        Guide().mCurGuide.reset();
        Guide().mGuideTriggerCommand = GuideCommand::None;
        Saved(0, 0);
        SetFinished({});
        Model().mChapterID = 1;
        for (const char* id : {"T10_1", "T10_2", "T10_3"}) {
            Static_Guide_t& row = RowOf(id);
            // Puts the other columns back to their defaults and keeps the index, which is read
            // before the row is overwritten. Only rows of group 10 need this, since no case edits
            // another row.
            row = Static_Guide_t{id, 10, row.Index};
        }
    }
}

TEST_F(GuideManagerTest, AGroupPastItsSkipChapterIsMarkedFinishedOnceAndNeverShown) {
    RowOf("T10_1").SkipStageID = 1;
    Model().mChapterID = 2;
    Offer({Item("T10_1")});
    // The step is offered in three frames, yet Finished() allows a single entry, so marking the
    // group must not repeat.
    Step(3);
    EXPECT_TRUE(Finished(10));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_FALSE(View("Dialogue")->IsActiveSelf());
}

TEST_F(GuideManagerTest, AStepWithoutItsRowOrItsTargetsIsRefusedAndLoggedEachTimeNeverShown) {
    auto noRow = Item("T10_1");
    // The id is changed only after Item() has read the row, since RowOf would throw for an unknown
    // id. Group 10 and index 1 stay in the item and are what the log line shows.
    noRow->mGuideID = "Missing";
    auto noImage = Item("T11_1", GuideType::Click);
    // ClickItem supplies the click image, so the missing ends of the drag are the only thing wrong
    // with this step.
    auto noEnds = ClickItem("T12_1");
    noEnds->mGuideType = GuideType::Draw;
    Offer({noRow, noImage, noEnds});
    Step(3);
    EXPECT_EQ(LogCount("引导数据不存在:组=10,索引=1"), 3);
    EXPECT_EQ(LogCount("引导目标不存在:组=11,索引=1"), 3);
    EXPECT_EQ(LogCount("引导目标不存在:组=12,索引=1"), 3);
    EXPECT_FALSE(Guide().IsGuiding());
    EXPECT_FALSE(View("CircleCut")->IsActiveSelf());
}

TEST_F(GuideManagerTest, AFirstStepWinsOverABeginStepOfferedInTheSameFrame) {
    RowOf("T10_3").IsBegin = true;
    // The begin step stands first in the list, so winning by list order would give T10_3.
    Offer({Item("T10_3"), Item("T11_1")});
    Step();
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Guide().GetCurGuideItem()->mGuideID, "T11_1");
    // Six frames outlast the begin step's short wait, which shows that it does not push out the
    // running step later.
    Step(6);
    EXPECT_EQ(Guide().GetCurGuideItem()->mGuideID, "T11_1");
}

TEST_F(GuideManagerTest, ABeginStepStartsAfterItsShortWait) {
    RowOf("T10_3").IsBegin = true;
    Offer({Item("T10_3")});
    // Three frames are 0.05 s and still too early; two more make 0.083 s, by which time the step
    // has started.
    Step(3);
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    Step(2);
    ASSERT_NE(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Guide().GetCurGuideItem()->mGuideID, "T10_3");
}

TEST_F(GuideManagerTest, ATriggeredStepStartsOnlyWithinATenthOfASecond) {
    auto item = Item("T10_1");
    item->mTriggerCommand = GuideCommand::FinishEgg;
    Guide().TriggerCommand(GuideCommand::FinishEgg);
    Step(7);  // 0.117 s
    Offer({item});
    Step();
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    Guide().TriggerCommand(GuideCommand::FinishEgg);
    // Five frames are 0.083 s, less than the tenth of a second after which the timer clears the
    // command. The cleared command and the timer id of -1 below therefore come from the start of
    // the step, not from the timer.
    Step(5);
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    EXPECT_EQ(Guide().mGuideTriggerCommand, GuideCommand::None);
    EXPECT_EQ(Guide().mSchedulerResetCommand, -1);
}

TEST_F(GuideManagerTest, ASecondTriggerReplacesTheCommandButTheFirstTimerStillClearsIt) {
    Guide().TriggerCommand(GuideCommand::FinishEgg);
    Step(3);
    Guide().TriggerCommand(GuideCommand::Intruder);
    EXPECT_EQ(Guide().mGuideTriggerCommand, GuideCommand::Intruder);
    // Seven frames, 0.117 s, have passed since the first call but only four, 0.067 s, since the
    // second. The second call thus did not restart the timer.
    Step(4);  // past the first call's 0.1 s
    EXPECT_EQ(Guide().mGuideTriggerCommand, GuideCommand::None);
}

TEST_F(GuideManagerTest, ATriggerWhileAStepRunsIsDroppedExceptFromThatStepsOwnEndEvent) {
    engine::GameObject* farm = engine::World::Instance().GetActiveScene().CreateObject("Farm");
    auto* probe = farm->AddComponent<guide_test::GuideEventProbe>();
    // Reports the trigger from inside the end event, the one moment of a running step at which the
    // manager keeps it.
    probe->onCall = [this](const std::string& call) {
        if (call == "end T10_1") Guide().TriggerCommand(GuideCommand::OpenEgg);
    };
    auto first = Item("T10_1");
    first->mOnGuideEnd.push_back(
        {engine::Handle<engine::GameObject>(farm), "GuideEventProbe", "EndGuideEvent", "T10_1"});
    auto next = Item("T10_2");
    next->mTriggerCommand = GuideCommand::OpenEgg;
    Offer({first, next});
    Step();
    ASSERT_EQ(Guide().GetCurGuideItem(), first.get());
    Guide().TriggerCommand(GuideCommand::OpenEgg);
    EXPECT_EQ(Guide().mGuideTriggerCommand, GuideCommand::None);
    Step(2);
    Guide().DialogClickEvent();
    EXPECT_EQ(probe->calls, std::vector<std::string>{"end T10_1"});
    EXPECT_EQ(Guide().mGuideTriggerCommand, GuideCommand::OpenEgg);
    // T10_2 passes both tests now: ending T10_1 saved group 10 with index 2, and the end event
    // left OpenEgg pending.
    Step(5);
    EXPECT_EQ(Guide().GetCurGuideItem(), next.get());
}

TEST_F(GuideManagerTest, FinishedCommandEndsOnlyTheRunningStepsOwnCommand) {
    Guide().FinishedCommand(GuideCommand::WaitPickGold);  // nothing runs
    auto item = Item("T10_1", GuideType::Custom);
    item->mFinishedCommand = GuideCommand::WaitPickGold;
    Guide().AddGuide(item);
    Guide().FinishedCommand(GuideCommand::WaitMoveTogether);
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    Guide().FinishedCommand(GuideCommand::WaitPickGold);
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Model().mGuideGroupID, 10);
    EXPECT_EQ(Model().mGuideIndexID, 2);
}

TEST_F(GuideManagerTest, IsGuidingDuringTheStartDelayBeforeAnythingShows) {
    auto item = Item("T10_1");
    item->mDelayTime = 0.5f;
    Guide().AddGuide(item);
    EXPECT_TRUE(Guide().IsGuiding());
    EXPECT_TRUE(View("OperationMask")->IsActiveSelf());
    EXPECT_FALSE(View("Dialogue")->IsActiveSelf());
    // Just past the 0.5 s delay: the mask that blocked input goes and the dialogue takes its
    // place.
    Advance(0.52f);
    EXPECT_FALSE(View("OperationMask")->IsActiveSelf());
    EXPECT_TRUE(View("Dialogue")->IsActiveSelf());
}

TEST_F(GuideManagerTest, TheTipSitsAtATenthsOfTheHeightAboveOrBelowOrInTheMiddle) {
    // Offsets are from the middle of a canvas 1920 high, so top and bottom are 576 up and 576
    // down.
    const std::pair<GuidePosition, float> cases[] = {
        {GuidePosition::Top, 0.3f * 1920}, {GuidePosition::Center, 0}, {GuidePosition::Bottom, -0.3f * 1920}};
    for (const auto& [position, y] : cases) {
        auto item = Item("T10_1", GuideType::Custom);
        item->mGuideTipsPosition = position;
        Guide().AddGuide(item);
        engine::GameObject* box = View("Tip/Box");
        EXPECT_TRUE(box->IsActiveSelf());
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(box)->GetAnchoredPosition().y, y);
        // Drops the step without ending it, so no progress is saved between the positions.
        Guide().mCurGuide.reset();
    }
    RowOf("T10_1").Tip = "";
    Guide().AddGuide(Item("T10_1", GuideType::Custom));
    EXPECT_FALSE(View("Tip/Box")->IsActiveSelf());
}

TEST_F(GuideManagerTest, ADialogueEndsOnlyThroughItsBoxAndTheLastStepFinishesTheGroupOnce) {
    Saved(12, 2);
    // Group 12 is already in the finished list, so ending its last step must not add it a second
    // time.
    SetFinished({12});
    auto item = Item("T12_2");
    Guide().AddGuide(item);
    EXPECT_TRUE(View("Dialogue")->IsActiveSelf());
    Guide().FinishedCommand(GuideCommand::WaitPickGold);
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    ui.Tap(CentreOf(View("Dialogue/Box")));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Model().mGuideGroupID, 0);
    EXPECT_EQ(Model().mGuideIndexID, 0);
    EXPECT_TRUE(Finished(12));
    EXPECT_EQ(ClickSounds(), 1);
    // The reported id is the group times 1000 plus the index: group 12, step 2 gives 12002, and
    // T10_1 gives 10001.
    EXPECT_TRUE(LogContains("tavrin_game_guide:{\"guideid\":12002,\"guidedesc\":\"备注T12_2\"}"));
    Step(20);
    EXPECT_FALSE(View("Dialogue")->IsActiveSelf());
}

TEST_F(GuideManagerTest, EndingAStepSavesTheNextIndexAndMarksItsSkipGroup) {
    RowOf("T10_1").SkipGuideGroupID = 13;
    Guide().AddGuide(Item("T10_1"));
    Guide().DialogClickEvent();
    EXPECT_EQ(Model().mGuideGroupID, 10);
    EXPECT_EQ(Model().mGuideIndexID, 2);
    EXPECT_TRUE(Finished(13));
    // Group 10 still has two steps to go, so only the skip group is marked.
    EXPECT_FALSE(Finished(10));
    EXPECT_TRUE(LogContains("\"guideid\":10001"));
}

TEST_F(GuideManagerTest, TheGuideSwitchOffOffersNothing) {
    GameSettings::Instance().GAME_GUIDE_OFF = true;
    Offer({Item("T10_1")});
    Step(2);
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
}

TEST_F(GuideManagerTest, StartAndEndEventsCallTheBoundStringMethods) {
    engine::GameObject* farm = engine::World::Instance().GetActiveScene().CreateObject("Farm");
    auto* probe = farm->AddComponent<guide_test::GuideEventProbe>();
    auto item = Item("T10_1");
    const engine::Handle<engine::GameObject> target(farm);
    item->mOnGuideStart.push_back({target, "GuideEventProbe", "StartGuideEvent", "T10_1"});
    item->mOnGuideEnd.push_back({target, "GuideEventProbe", "EndGuideEvent", "T10_1"});
    Guide().AddGuide(item);
    Guide().DialogClickEvent();
    // No frame runs in this test, so both events have been called by the time DialogClickEvent
    // returns.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"start T10_1", "end T10_1"}));
}

}  // namespace
