/*
 * Checks when queued dialogs open and in which order. AddDelayDialog files an entry under its
 * priority in RunningManager, and OpenDelayDialog takes one out and has it created, which shows
 * only after the UI has been stepped. The current scene, the current guide and any other dialog
 * can hold the queue back, so tests close what they opened before asking for the next.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "game/framework/UiRootFixture.h"
#include "guide/GuideComponents.h"
#include "guide/GuideManager.h"
#include "model/RunningManager.h"

namespace {

// The queue of dialogs that the main screen opens later, one at a time.
class DelayDialogTest : public testing_support::UiRootFixture {
  protected:
    // The base builds the UI root that the dialog layer is placed in, and the guide components are
    // registered before the layer is made. The scene is set to the main one because the queue
    // stays shut elsewhere.
    void SetUp() override {
        UiRootFixture::SetUp();
        GuideComponents::Register();
        ASSERT_TRUE(GuideComponents::InstantiateRoot(UiRoot(), "DialogLayer"));
        Running().CurScene = Constant::MainScene;
    }
    static RunningManager& Running() { return *RunningManager::Instance(); }
    static DialogManager& Dialogs() { return *DialogManager::Instance(); }
    // Opens the next queued dialog and answers the one that opened ("" for none).
    std::string OpenNext() {
        Running().OpenDelayDialog();
        Step(2);
        // The names are tried in this order, so a dialog left open from before could be answered
        // in place of the new one; CloseAll has to run in between.
        for (const char* name : {"ADialog", "BDialog", "CDialog", "DDialog"})
            if (Dialog(name)) return name;
        return "";
    }
    void CloseAll() {
        Dialogs().DestroyAllDialog();
        // Lets time pass so that the closed dialogs are gone before the queue is tried again.
        Advance(1.0f);
    }
};

TEST_F(DelayDialogTest, SameTemplateIsQueuedOnceAtAnyPriority) {
    Running().AddDelayDialog(Path("ADialog"), nullptr, 1);
    // The other priority does not make it a new entry: the first one stays under 1, and no group
    // for 2 appears.
    Running().AddDelayDialog(Path("ADialog"), nullptr, 2);
    EXPECT_TRUE(LogContains("已经存在相同UI"));
    ASSERT_EQ(Running().mDelayDialog.size(), 1u);
    EXPECT_EQ(Running().mDelayDialog[1].size(), 1u);
}

TEST_F(DelayDialogTest, HigherPriorityOpensFirstOneDialogPerCallWithItsParameters) {
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["slotIndex"] = 3;
    Running().AddDelayDialog(Path("ADialog"), nullptr, 1);
    Running().AddDelayDialog(Path("BDialog"), parameters, 2);
    EXPECT_EQ(OpenNext(), "BDialog");
    // The value comes back as the int that was stored; any_cast to another type would throw.
    EXPECT_EQ(std::any_cast<int>(Dialog("BDialog")->GetParameter()->at("slotIndex")), 3);
    // A priority that runs empty is removed from the queue, not kept as an empty group.
    EXPECT_EQ(Running().mDelayDialog.count(2), 0u);
    CloseAll();
    EXPECT_EQ(OpenNext(), "ADialog");
    EXPECT_TRUE(Running().mDelayDialog.empty());
    CloseAll();
    EXPECT_EQ(OpenNext(), "");
}

TEST_F(DelayDialogTest, EntriesOfOnePriorityArePickedAtRandom) {
    for (const char* name : {"ADialog", "BDialog", "CDialog"})
        Running().AddDelayDialog(Path(name), nullptr, 1);
    // The draw is the position among the entries in the order they were added, so 2 takes the
    // third. After its removal 0 takes the first, and BDialog remains.
    engine::Random::Instance().Script({2});
    EXPECT_EQ(OpenNext(), "CDialog");
    CloseAll();
    engine::Random::Instance().Script({0});
    EXPECT_EQ(OpenNext(), "ADialog");
    EXPECT_EQ(Running().mDelayDialog[1].size(), 1u);
}

TEST_F(DelayDialogTest, NothingOpensOutsideTheMainSceneDuringAGuideStepOrOverADialog) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Case> cases = {
        {"battle scene", [] { Running().CurScene = Constant::BattleScene; }},
        {"scene loading", [] { Running().CurScene = ""; }},
        {"guide step", [] { GuideManager::Instance()->mCurGuide = std::make_shared<GuideItem>(); }},
        {"open dialog", [] { Dialogs().CreateDialog(Path("DDialog")); }},
        {"queued dialog", [] { Dialogs().CreateDialog(Path("DDialog")); }},
    };
    for (const Case& c : cases) {
        Running().AddDelayDialog(Path("ADialog"), nullptr, 1);
        c.arrange();
        // The two dialog cases differ only here: one blocks when it is fully open, the other while
        // its creation is still pending.
        if (std::string(c.what) == "open dialog") Step(2);
        Running().OpenDelayDialog();
        Step(2);
        EXPECT_EQ(Dialog("ADialog"), nullptr) << c.what;
        // A blocked call leaves the entry queued, so it can open later.
        EXPECT_EQ(Running().mDelayDialog[1].size(), 1u) << c.what;
        // Scene, guide and queue belong to shared managers, so each case has to put them back or
        // it would block the next one.
        Running().CurScene = Constant::MainScene;
        GuideManager::Instance()->mCurGuide.reset();
        CloseAll();
        Running().mDelayDialog.clear();
    }
}

}  // namespace
