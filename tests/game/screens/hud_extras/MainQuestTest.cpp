/*
 * Checks the HUD's main quest widget: its progress text and bar, its completed mark, and the hand
 * that points at it after idle time. Task state goes into the model, and the widget picks it up
 * when the scene is built, on a direct Init or on the refresh message. The hand tests move time
 * forward around the three-second limit, and a parameterized suite runs one check over several
 * conditions that keep the hand hidden.
 */
#include "HudExtrasTest.h"
#include "engine/anim/Animator.h"
#include "engine/ui/RectTransform.h"

namespace {

class MainQuestTest : public HudExtrasTest {
  protected:
    // A main task of its own, counting to the completion number given.
    static void UseTask(int completeNumber, int64_t times, TaskStatus status = TaskStatus::Pending) {
        // Starting from a copy of a real row keeps the other columns usable; only the ID and the
        // completion number differ.
        Static_Task_t task = *StaticDataInterface::Task.GetTask("MainTask1");
        task.ID = "MainQuestTestTask";
        task.CompleteNumber = completeNumber;
        // Overwrites the row left by an earlier call, so a loop can use the same ID with a new
        // target each time. A plain insert would keep the first target.
        StaticDataInterface::Task.mDatas.insert_or_assign(task.ID, task);
        Model().mMainTaskID = task.ID;
        Model().mMainTaskTimes = times;
        Model().mMainTaskStatus = status;
    }
    static float Width(const engine::Handle<engine::GameObject>& bar) {
        return engine::RectTransform::Of(bar.Get())->sizeDelta.x;
    }
    // An empty animator handle counts as hidden. Quest() is dereferenced without a check, so the
    // scene must have been built first.
    static bool HintShown() {
        engine::Animator* hand = Quest()->mGuideAnimator.Get();
        return hand && Shown(hand->GetGameObject());
    }
    // A tap on the bare farm, away from every button.
    void TapFarm() { ui.Tap({540, 1100}); }

  public:
    // Public because a lambda in the parameter table calls it from outside the class.
    void StartNewGame() { NewGame(); }
};

TEST_F(MainQuestTest, TheWidgetShowsTheTaskItsProgressCappedAtTheTargetAndTheBarFromItsFullWidth) {
    struct Case {
        int target;
        int64_t times;
        const char* text;
        float fill;
    };
    BuildMain();
    MainQuest* quest = Quest();
    ASSERT_TRUE(quest);
    // The bar's full width as the widget holds it, used below as the base for every fill.
    const float full = quest->_ProgressX;
    ASSERT_GT(full, 0);
    // With target 4, a count of 3 gives 0.75 of the bar, while 9 is capped to 4/4 and a full bar.
    // Target 0 must give 0/0 and an empty bar even with 5 counted, so the fill cannot come from a
    // plain division.
    for (const Case& c : {Case{4, 0, "0/4", 0}, Case{4, 3, "3/4", 0.75f}, Case{4, 4, "4/4", 1},
                          Case{4, 9, "4/4", 1}, Case{0, 0, "0/0", 0}, Case{0, 5, "0/0", 0}}) {
        SCOPED_TRACE(c.text);
        UseTask(c.target, c.times);
        // One widget is filled six times. After a case that leaves the width at 0, the next one
        // still has to reach its share of the full width.
        quest->Init();
        EXPECT_EQ(TextOf(quest->_QuestNum), c.text);
        EXPECT_FLOAT_EQ(Width(quest->_Progress), full * c.fill);
    }
}

TEST_F(MainQuestTest, TheCompletedMarkFollowsTheTaskStatusAndTheRouteRefreshes) {
    Model().mMainTaskID = "MainTask1";
    Model().mMainTaskTimes = 0;
    Model().mMainTaskStatus = TaskStatus::Pending;
    BuildMain();
    MainQuest* quest = Quest();
    ASSERT_TRUE(quest);
    EXPECT_FALSE(Shown(quest->_Complete.Get()));
    EXPECT_EQ(TextOf(quest->_QuestDes), StaticDataInterface::Task.GetDiscription("MainTask1"));
    EXPECT_FALSE(TextOf(quest->_QuestDes).empty());
    Model().mMainTaskTimes = 1;
    Model().mMainTaskStatus = TaskStatus::Completed;
    // The checks follow without a Step, so the refresh has to be finished by the time EmitMessage
    // returns.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
    EXPECT_TRUE(Shown(quest->_Complete.Get()));
    EXPECT_EQ(TextOf(quest->_QuestNum), "1/1");
}

TEST_F(MainQuestTest, WithoutAMainTaskTheWidgetHidesForGood) {
    Model().mMainTaskID = "NoSuchTask";
    BuildMain();
    MainQuest* quest = Quest();
    ASSERT_TRUE(quest);
    EXPECT_FALSE(quest->mIsContainTask);
    EXPECT_FALSE(Shown(quest->GetGameObject()));
    Model().mMainTaskID = "MainTask1";
    // A valid task and a refresh do not bring the widget back: once built without a task, it stays
    // hidden.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_MAIN_TASK);
    EXPECT_FALSE(Shown(quest->GetGameObject()));
}

TEST_F(MainQuestTest, TheHandPointsAfterMoreThanThreeIdleSecondsAndAnyTouchHidesIt) {
    BuildMain();
    // An open dialog also keeps the hand away, so the timing below means something only when none
    // is open.
    ASSERT_FALSE(DialogManager::Instance()->IsDialogExist());
    // The tap starts the idle time afresh, so time spent building the scene does not count.
    TapFarm();
    Advance(2.9f);
    EXPECT_FALSE(HintShown());
    // 2.9 s plus 0.2 s makes 3.1 s, just past the limit.
    Advance(0.2f);
    ASSERT_TRUE(HintShown());
    EXPECT_TRUE(Quest()->mGuideAnimator->IsInState(MainQuest::kHintState));
    TapFarm();
    EXPECT_FALSE(HintShown());
    // The tap that hid the hand also restarted the wait, so 2.9 s is again too short.
    Advance(2.9f);
    EXPECT_FALSE(HintShown());
    Advance(0.2f);
    EXPECT_TRUE(HintShown());
}

// What keeps the hand away: the model before the scene is built, the scene once built.
struct MainQuestHintBlock {
    // Becomes part of the generated test's name, so it must be unique in the table and use only
    // letters, digits or underscores.
    const char* name;
    // Plain function pointers, so the table's lambdas cannot capture anything; null means there is
    // nothing to do at that point.
    void (*before)(MainQuestTest&);
    void (*after)();
};

class MainQuestHintTest : public MainQuestTest, public ::testing::WithParamInterface<MainQuestHintBlock> {};

TEST_P(MainQuestHintTest, TheHandNeverPoints) {
    if (GetParam().before) GetParam().before(*this);
    BuildMain();
    if (GetParam().after) GetParam().after();
    // Five seconds is well beyond the three after which the hand would otherwise show.
    Advance(5);
    ASSERT_TRUE(Quest());
    EXPECT_FALSE(HintShown());
}

INSTANTIATE_TEST_SUITE_P(
    OverADialogAGuideStepBeforeSoftBootOrWithoutATask, MainQuestHintTest,
    ::testing::Values(
        MainQuestHintBlock{"Dialog", nullptr, [] { GameUi::CreateDialog(Constant::SettingDialog); }},
        MainQuestHintBlock{"GuideStep", [](MainQuestTest& t) { t.StartNewGame(); }, nullptr},
        MainQuestHintBlock{"SoftBootLocked",
                           [](MainQuestTest&) {
                               // The row is changed before BuildMain, so the scene comes up with
                               // the altered gate already in the table.
                               StaticDataInterface::Unlock.EditRows(
                                   [&](auto& rows) { rows.at("SoftBoot").Parameter = "99"; });
                           },
                           nullptr},
        MainQuestHintBlock{"NoTask", [](MainQuestTest&) { UserModel::Instance().mMainTaskID = "NoSuchTask"; },
                           nullptr}),
    [](const ::testing::TestParamInfo<MainQuestHintBlock>& info) { return std::string(info.param.name); });

}  // namespace
