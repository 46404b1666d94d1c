#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "HudScreenTest.h"
#include "framework/MessageManager.h"
#include "guide/GuideItem.h"
#include "guide/GuideManager.h"
#include "screens/hud/MainEvent.h"

namespace {

// The training-event button of the shipped heads-up layer. Event dialog requests are recorded
// (eventUid of each); every other dialog opens as usual. The model's own event clock is held off.
class MainEventTest : public HudScreenTest {
  protected:
    void SetUp() override {
        HudScreenTest::SetUp();
        Model().mTrainEventTriggerDownTime = 1000000000;
        Model().mTrainEventInfos.clear();
        auto forward = GameUi::Current().createDialog;
        GameUi::Current().createDialog = [this, forward](const std::string& path, GameUi::ParametersPtr p,
                                                         GameUi::CompleteCallback done) {
            if (path != Constant::EventDialog) return forward(path, p, done);
            mRequested.push_back(p ? std::any_cast<int64_t>(p->at("eventUid")) : 0);
        };
    }
    void AddEvents(int count) {
        for (int i = 0; i < count; ++i) {
            TrainEventInfo event;
            event.eventUID = ++mLastUid;
            event.eventID = 5;
            event.rewardType = 1;
            Model().mTrainEventInfos.insert_or_assign(event.eventUID, event);
        }
    }
    // The open event is dealt with: gone from the model, and the route told.
    void ResolveFirst() {
        Model().mTrainEventInfos.erase(Model().mTrainEventInfos.begin()->first);
        MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT);
    }
    MainEvent* Widget() { return Bar<MainEvent>(); }

    std::vector<int64_t> mRequested;
    int64_t mLastUid = 100;
};

TEST_F(MainEventTest, ThreeWaitingOpenAfterHalfASecondThenEachAfterTheLastIsDealtWith) {
    AddEvents(3);
    GuideComponents::BuildMainScene(engine::World::Instance().GetActiveScene());
    Advance(0.45f);
    EXPECT_TRUE(mRequested.empty());
    Advance(0.1f);
    ASSERT_EQ(mRequested, std::vector<int64_t>{101});
    for (const int64_t next : {102, 103}) {
        ResolveFirst();
        Advance(0.25f);
        EXPECT_EQ(mRequested.back(), next - 1) << "not before 0.3 s";
        Advance(0.1f);
        EXPECT_EQ(mRequested.back(), next);
    }
    ResolveFirst();
    Advance(1);
    EXPECT_EQ(mRequested.size(), 3u);
    ASSERT_TRUE(Widget());
    EXPECT_EQ(Widget()->mOldEventCount, 1);

    // After the pause between automatic opens a single new event still does not open; a second does.
    AddEvents(1);
    Advance(125);
    EXPECT_EQ(mRequested.size(), 3u);
    AddEvents(1);
    Advance(1.1f);
    EXPECT_EQ(mRequested, (std::vector<int64_t>{101, 102, 103, 104}));
}

TEST_F(MainEventTest, AfterAnAutomaticOpenOnlyATapOpensUntilThePauseEnds) {
    BuildMain();
    AddEvents(1);
    Advance(1);
    ASSERT_EQ(mRequested, std::vector<int64_t>{101});  // opened by a check: the pause starts
    Model().mTrainEventInfos.clear();                  // dealt with elsewhere: no route
    AddEvents(2);
    Advance(118);
    EXPECT_EQ(mRequested.size(), 1u);
    ASSERT_TRUE(PressHud("Normal/MainEvent/Root/Icon"));
    ASSERT_EQ(mRequested.size(), 2u);
    EXPECT_EQ(mRequested.back(), 102);
    EXPECT_EQ(Widget()->mOldEventCount, 2);
    Model().mTrainEventInfos.clear();
    AddEvents(3);
    Advance(3);
    EXPECT_EQ(mRequested.size(), 3u) << "the pause is over";
}

TEST_F(MainEventTest, TheCountShowsTheWaitingEventsAndTheButtonOnlyWithSome) {
    BuildMain();
    EXPECT_FALSE(HudShown("Normal/MainEvent/Root"));
    AddEvents(2);
    Advance(1.1f);
    EXPECT_TRUE(HudShown("Normal/MainEvent/Root"));
    EXPECT_EQ(TextOf(Widget()->mEventNum), "2");
}

TEST_F(MainEventTest, NothingOpensDuringADialogOrAGuideStep) {
    for (const bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "guide step" : "dialog");
        BuildMain();
        mRequested.clear();
        if (guide)
            GuideManager::Instance()->mCurGuide = std::make_shared<GuideItem>();
        else
            GameUi::CreateDialog(Constant::SettingDialog);
        Step(30);
        AddEvents(1);
        Advance(3);
        (void)PressHud("Normal/MainEvent/Root/Icon");  // an open dialog may cover the button
        ASSERT_TRUE(Widget());
        Widget()->OpenEventDialog();
        EXPECT_TRUE(mRequested.empty());
        GuideManager::Instance()->mCurGuide.reset();
        DialogManager::Instance()->DestroyAllDialog();
        engine::World::Instance().Destroy(HudRoot());
        Step(2);
    }
}

}  // namespace
