/*
 * Checks how dialogs are requested, opened, covered, hidden and closed on the dialog layer of a UI
 * root fixture. Tests send requests through Request, whose callback records the answer and its
 * frame, then move time on with Step or Advance and compare answers, log, layer children and
 * active flags. DialogManagerTest works with cached templates, so answers arrive inside the call.
 * DialogLoadingTest turns that cache off and scripts the loader, so requests wait their turn and
 * the blocking overlay comes into play. The order of requests within a test decides the stacking.
 */
#include "framework/DialogManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiRootFixture.h"
#include "engine/core/Time.h"
#include "framework/CommonEventType.h"
#include "framework/IMessageHandler.h"
#include "framework/LoadingCricleComponent.h"
#include "framework/MessageManager.h"

namespace {

using testing_support::PlainDialog;

// Counts deliveries and ignores their content. A test registers it by address from its own stack,
// so it has to remove the listener before the object goes out of scope.
class Changes : public IMessageHandler {
  public:
    void MessageCallbackHandler(const std::string&, const std::any&) override { ++count; }
    int count = 0;
};

class DialogManagerTest : public testing_support::UiRootFixture {
  protected:
    DialogManager& Manager() { return *DialogManager::Instance(); }
    // Requests a dialog and records its answer.
    void Request(const std::string& name, DialogParametersPtr parameters = nullptr) {
        // The name is captured by value because the answer may come frames after Request has
        // returned, when the caller's string is gone. "+" stands for created and "-" for refused,
        // failed or withdrawn.
        Manager().CreateDialog(Path(name), std::move(parameters), [this, name](bool created) {
            mAnswers.push_back(name + (created ? "+" : "-"));
            mAnswerFrames.push_back(engine::Time::frameCount);
        });
    }
    // Reads the object's own active flag. The dialog must be registered at this moment, since
    // Dialog gives null for a closed one and the result is dereferenced unchecked.
    bool Active(const std::string& name) { return Dialog(name)->GetGameObject()->IsActiveSelf(); }

    std::vector<std::string> mAnswers;
    // Runs parallel to mAnswers: the same index gives the frame in which that answer arrived.
    std::vector<int64_t> mAnswerFrames;
};

// Templates that are not cached yet go through the asset loader, which takes three frames each.
class DialogLoadingTest : public DialogManagerTest {
  protected:
    // Set in the constructor because gtest builds the fixture before it calls SetUp, so the flag
    // is already false when the base SetUp runs.
    DialogLoadingTest() { mCacheTestDialogs = false; }
    void SetUp() override {
        DialogManagerTest::SetUp();
        // A latency of 2 gives the three-frame load that the tests below count on: Step(3)
        // finishes one load, Step(6) finishes two.
        engine::AssetLoader::Instance().ScriptLatency(2);
    }
};

// No frame is stepped here, so the answer, the change message and the parent can only come from
// work done inside CreateDialog itself.
TEST_F(DialogManagerTest, CachedTemplateOpensInsideTheCallAndAnnouncesTheChange) {
    Changes changes;
    MessageManager::Instance().AddListener(CommonEventType::COMMON_DIALOG_CHANGED, &changes);
    Request("ADialog");
    ASSERT_EQ(mAnswers, std::vector<std::string>{"ADialog+"});
    EXPECT_EQ(changes.count, 1);
    EXPECT_EQ(Dialog("ADialog")->GetGameObject()->GetParent(), Layer());
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsBlocking());
    EXPECT_TRUE(LogContains("创建界面:" + Path("ADialog")));
    MessageManager::Instance().RemoveListenerAll(&changes);
}

// The repeated ADialog is refused during the call, which puts its "-" ahead of the three
// successes. Those need 3 x 3 = 9 frames, well within the 20 stepped.
TEST_F(DialogLoadingTest, RequestsAreCreatedOneAtATimeInOrder) {
    Request("ADialog");
    Request("BDialog");
    Request("CDialog");
    Request("ADialog");  // same path in the same frame
    EXPECT_EQ(mAnswers, std::vector<std::string>{"ADialog-"});
    EXPECT_TRUE(LogContains("界面已在创建中，请勿重复创建:" + Path("ADialog")));
    // A request still waiting in the queue already counts as existing, although nothing has been
    // built for it.
    EXPECT_TRUE(Manager().IsDialogExist(Path("CDialog")));
    Step(20);
    ASSERT_EQ(mAnswers, (std::vector<std::string>{"ADialog-", "ADialog+", "BDialog+", "CDialog+"}));
    // Each load takes three frames; loads complete before the frame's routines run, so the next
    // request starts its load in the frame the one before ended.
    EXPECT_EQ(mAnswerFrames[2] - mAnswerFrames[1], 3);
    EXPECT_EQ(mAnswerFrames[3] - mAnswerFrames[2], 3);
    // Creation order is also sibling order, so the dialog requested last is the last child.
    const std::vector<engine::GameObject*> children = Layer()->GetChildren();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children.back(), Dialog("CDialog")->GetGameObject());
}

// The two advances bracket the half second: at 0.45 s nothing is hidden yet, at 0.55 s the lower
// dialogs are.
TEST_F(DialogManagerTest, FullScreenDialogHidesTheLowerOnesHalfASecondLater) {
    for (const char* name : {"ADialog", "StickyDialog", "BDialog", "FullDialog"}) Request(name);
    Advance(0.45f);
    EXPECT_TRUE(Active("ADialog") && Active("BDialog") && Active("StickyDialog"));
    Advance(0.1f);
    EXPECT_FALSE(Active("ADialog"));
    EXPECT_FALSE(Active("BDialog"));
    // StickyDialog lies below the full-screen dialog just as the others do, yet it is exempt from
    // the hiding.
    EXPECT_TRUE(Active("StickyDialog"));
    EXPECT_TRUE(Manager().IsExistFullSceenDialog());
    // Closing the full-screen dialog shows them again at once.
    EXPECT_TRUE(Manager().DestroyDialog(Path("FullDialog")));
    EXPECT_TRUE(Active("ADialog") && Active("BDialog"));
    EXPECT_FALSE(Manager().IsExistFullSceenDialog());
}

// From the bottom the stack is ADialog, FullDialog, BDialog, CDialog, Full2Dialog. Closing the top
// one shows CDialog, BDialog and FullDialog, and stops there because FullDialog still covers
// ADialog.
TEST_F(DialogManagerTest, ClosingShowsFromTheTopDownToTheFirstFullScreenDialog) {
    for (const char* name : {"ADialog", "FullDialog", "BDialog", "CDialog", "Full2Dialog"}) Request(name);
    Advance(0.6f);
    EXPECT_FALSE(Active("FullDialog") || Active("BDialog") || Active("CDialog") || Active("ADialog"));
    Manager().DestroyDialog(Path("Full2Dialog"));
    EXPECT_TRUE(Active("CDialog") && Active("BDialog") && Active("FullDialog"));
    EXPECT_FALSE(Active("ADialog"));
}

// The answer is "-" because no new dialog is created, even though the open one becomes the last
// child and takes the new parameters. It stays inactive despite its place on top; the move alone
// doesn't show it.
TEST_F(DialogManagerTest, AskingForAnOpenDialogMovesItUpWithTheNewParametersButKeepsItHidden) {
    Request("ADialog");
    Request("FullDialog");
    Advance(0.6f);
    auto parameters = std::make_shared<DialogParameters>(DialogParameters{{"page", 2}});
    Request("ADialog", parameters);
    EXPECT_EQ(mAnswers.back(), "ADialog-");
    EXPECT_EQ(Layer()->GetChildren().back(), Dialog("ADialog")->GetGameObject());
    EXPECT_FALSE(Active("ADialog"));
    // Compares the shared pointers, so the dialog must hold this very object and not an equal
    // copy.
    EXPECT_EQ(Dialog("ADialog")->GetParameter(), parameters);
    EXPECT_TRUE(LogContains("界面已存在，请勿重复创建:" + Path("ADialog")));
}

// BDialog is withdrawn while ADialog is still loading, so its own load has not begun. The
// withdrawn request gets no answer at all: the single "BDialog+" belongs to the second request,
// which carries round 2.
TEST_F(DialogLoadingTest, WithdrawnWaitingRequestNeverOpensWithItsOldParameters) {
    Request("ADialog");
    Request("BDialog", std::make_shared<DialogParameters>(DialogParameters{{"round", 1}}));
    EXPECT_TRUE(Manager().DestroyDialog(Path("BDialog")));
    EXPECT_TRUE(LogContains("销毁界面:" + Path("BDialog")));
    Request("BDialog", std::make_shared<DialogParameters>(DialogParameters{{"round", 2}}));
    Step(20);
    EXPECT_EQ(mAnswers, (std::vector<std::string>{"ADialog+", "BDialog+"}));
    EXPECT_EQ(Dialog("BDialog")->GetParameter<int>("round"), 2);
    // This message belongs to a request withdrawn during its load. Its absence shows that the
    // waiting entry was dropped from the queue and not met again later.
    EXPECT_FALSE(LogContains("界面已被删除，取消创建:"));
    EXPECT_EQ(Layer()->GetChildren().size(), 2u);
}

// Unlike a waiting request, one whose load is under way does get an answer: "-" has arrived once
// the five frames have covered the three-frame load. The overlay must be released on this path
// too, or input would stay blocked.
TEST_F(DialogLoadingTest, RequestWithdrawnWhileLoadingAnswersFalse) {
    Request("ADialog");
    EXPECT_TRUE(LoadingCricleComponent::GetInstance()->IsBlocking());
    Manager().DestroyDialog(Path("ADialog"));
    Step(5);
    EXPECT_EQ(mAnswers, std::vector<std::string>{"ADialog-"});
    EXPECT_TRUE(LogContains("界面已被删除，取消创建:" + Path("ADialog")));
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsBlocking());
    EXPECT_FALSE(Manager().IsDialogExist());
}

// The empty answer list after the first request proves that a load was needed. The second "+"
// arrives without a further step, which is possible only if closing the dialog left its template
// cached.
TEST_F(DialogLoadingTest, TemplateEntersTheAssetCacheSoTheNextRequestOpensAtOnce) {
    Request("ADialog");
    EXPECT_TRUE(mAnswers.empty());
    Step(3);
    ASSERT_EQ(mAnswers, std::vector<std::string>{"ADialog+"});
    ASSERT_TRUE(Manager().DestroyDialog(Path("ADialog")));
    Step();
    Request("ADialog");
    EXPECT_EQ(mAnswers, (std::vector<std::string>{"ADialog+", "ADialog+"}));
}

TEST_F(DialogLoadingTest, SlowTemplateShowsTheSpinnerAfterHalfASecondUntilItArrives) {
    // Replaces the latency of 2 from SetUp, so the load outlasts the half second before the
    // spinner appears. Blocking starts with the request; the spinner is absent at 0.45 s, shown at
    // 0.55 s, and gone with the overlay by 1.05 s.
    engine::AssetLoader::Instance().ScriptLatency(60);
    Request("ADialog");
    EXPECT_TRUE(LoadingCricleComponent::GetInstance()->IsBlocking());
    Advance(0.45f);
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsSpinnerShown());
    Advance(0.1f);
    EXPECT_TRUE(LoadingCricleComponent::GetInstance()->IsSpinnerShown());
    EXPECT_TRUE(mAnswers.empty());
    Advance(0.5f);
    EXPECT_EQ(mAnswers, std::vector<std::string>{"ADialog+"});
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsBlocking());
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsSpinnerShown());
}

// A failed load has to hand the queue on, otherwise BDialog would wait for ever. The ten frames
// leave room for both loads.
TEST_F(DialogLoadingTest, FailedLoadAnswersFalseAndTheNextRequestGoesOn) {
    engine::AssetLoader::Instance().ScriptFailure(Path("ADialog"));
    Request("ADialog");
    Request("BDialog");
    Step(10);
    EXPECT_EQ(mAnswers, (std::vector<std::string>{"ADialog-", "BDialog+"}));
    EXPECT_TRUE(LogContains("界面预制体加载失败:" + Path("ADialog")));
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsBlocking());
}

// Covers two failures that both answer inside the call: a template that exists but lacks its
// dialog component, and a template that doesn't exist.
TEST_F(DialogManagerTest, TemplateWithoutItsDialogComponentLeavesNothingBehind) {
    Request("BrokenDialog");
    Request("NoSuchDialog");
    EXPECT_EQ(mAnswers, (std::vector<std::string>{"BrokenDialog-", "NoSuchDialog-"}));
    EXPECT_TRUE(LogContains("界面控制脚本获取失败:" + Path("BrokenDialog")));
    EXPECT_TRUE(LogContains("界面预制体加载失败:" + Path("NoSuchDialog")));
    // One frame passes before the lookups, so that an object marked for destruction is gone. Both
    // the layer and the scene root are searched, since a half-built instance could be left in
    // either place.
    Step();
    EXPECT_EQ(engine::World::Instance().Find("UIRoot/DialogLayer/BrokenDialog"), nullptr);
    EXPECT_EQ(engine::World::Instance().Find("BrokenDialog"), nullptr);
    EXPECT_FALSE(Manager().IsDialogExist());
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsBlocking());
}

TEST_F(DialogManagerTest, DestroyingByDialogOrPath) {
    // A null dialog counts as already closed and gives true, while an unknown path gives false and
    // a warning.
    EXPECT_TRUE(Manager().DestroyDialog(static_cast<BaseDialog*>(nullptr)));
    EXPECT_FALSE(Manager().DestroyDialog(Path("ADialog")));
    EXPECT_TRUE(LogContains("界面不存在:" + Path("ADialog")));
    Request("ADialog");
    Manager().CreateDialog("", nullptr, [this](bool created) { mAnswers.push_back(created ? "+" : "-"); });
    EXPECT_EQ(mAnswers.back(), "-");
    EXPECT_TRUE(LogContains("无效的界面："));
    BaseDialog* a = Dialog("ADialog");
    EXPECT_TRUE(Manager().DestroyDialog(a));
    // The pointer is read after the close, so the object has to outlive DestroyDialog. No frame is
    // stepped while the test still uses it.
    EXPECT_TRUE(a->GetDestroy());
    EXPECT_FALSE(Manager().IsDialogExist(Path("ADialog")));
    // A closing dialog is no longer registered: closing it again only warns.
    EXPECT_TRUE(Manager().DestroyDialog(a));
    EXPECT_TRUE(LogContains("界面不存在"));
}

TEST_F(DialogLoadingTest, DestroyAllKeepsTheExceptedAndTheQueued) {
    Request("ADialog");
    Request("BDialog");
    // Six frames are two loads of three, so ADialog and BDialog are open and CDialog is requested
    // afterwards. Closing all leaves that pending request alone, and it opens within the next five
    // frames.
    Step(6);
    Request("CDialog");
    Manager().DestroyAllDialog(std::vector<std::string>{Path("BDialog")});
    EXPECT_EQ(Dialog("ADialog"), nullptr);
    EXPECT_NE(Dialog("BDialog"), nullptr);
    EXPECT_TRUE(Manager().IsDialogExist(Path("CDialog")));
    Step(5);
    EXPECT_NE(Dialog("CDialog"), nullptr);
    Manager().DestroyAllDialog();
    EXPECT_FALSE(Manager().IsDialogExist());
}

TEST_F(DialogManagerTest, ClosingThroughTheDialogsOwnButtonPlaysItsAnimationFirst) {
    Request("AnimDialog");
    Advance(0.4f);
    ASSERT_TRUE(ui.Press(UiRoot(), "DialogLayer/AnimDialog/Close"));
    EXPECT_EQ(Dialog("AnimDialog"), nullptr);
    engine::GameObject* closing = engine::World::Instance().Find("UIRoot/DialogLayer/AnimDialog");
    ASSERT_NE(closing, nullptr);
    Advance(0.2f);
    EXPECT_NEAR(closing->Find("Node")->GetTransform().localScale.x, 0, 1e-4f);
    EXPECT_NE(engine::World::Instance().Find("UIRoot/DialogLayer/AnimDialog"), nullptr);
    Advance(0.15f);
    EXPECT_EQ(engine::World::Instance().Find("UIRoot/DialogLayer/AnimDialog"), nullptr);
    EXPECT_FALSE(LoadingCricleComponent::GetInstance()->IsBlocking());
}

TEST_F(DialogManagerTest, ParametersAreReadTypedAndByPresence) {
    auto parameters = std::make_shared<DialogParameters>(
        DialogParameters{{"slotIndex", 3}, {"isWin", true}, {"name", std::string("x")}});
    Request("ADialog", parameters);
    BaseDialog* a = Dialog("ADialog");
    EXPECT_EQ(a->GetParameter<int>("slotIndex"), 3);
    EXPECT_EQ(a->GetParameter<bool>("isWin"), true);
    // A type mismatch reads as an empty optional, the same as a missing entry, so HasParameter is
    // what tells the two apart.
    EXPECT_EQ(a->GetParameter<int>("name"), std::nullopt);  // another type
    EXPECT_TRUE(a->HasParameter("name"));
    EXPECT_FALSE(a->HasParameter("missing"));
    (*parameters)["late"] = 1.5f;  // shared, not copied
    EXPECT_EQ(a->GetParameter<float>("late"), 1.5f);
    // Without a parameter set, a lookup gives an empty result and doesn't need a check by the
    // caller.
    a->SetParameter(nullptr);
    EXPECT_FALSE(a->GetParameter("slotIndex").has_value());
}

// Hide(0) doesn't hide at once: it drops the hide due at 0.5 s, and the dialog is still active
// after a full second. The second half shows that a later Hide works as usual and that Show undoes
// it.
TEST_F(DialogManagerTest, HideOfZeroCancelsAPendingHide) {
    Request("ADialog");
    BaseDialog* a = Dialog("ADialog");
    a->Hide(0.5f);
    a->Hide(0);
    Advance(1);
    EXPECT_TRUE(Active("ADialog"));
    a->Hide(0.5f);
    Advance(0.6f);
    EXPECT_FALSE(Active("ADialog"));
    a->Show();
    EXPECT_TRUE(Active("ADialog"));
}

}  // namespace
