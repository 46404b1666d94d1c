/*
 * Checks how a guide step gives way when its target is covered or destroyed, or when the list
 * offering it goes. The fixture puts a dialog layer below the guide root; the tests open dialogs
 * there, hand steps to the manager directly or through a GuideCtrl, and run frames. They then read
 * the current step, the views, the listener on the target and the saved group. An abandoned step
 * must leave no view, no listener and no saved progress, because that is what lets the same step
 * be offered and started again.
 */
#include <functional>

#include "GuideTestBase.h"
#include "framework/DialogManager.h"
#include "guide/EventTriggerListener.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Steps that lose their scene, their target or the sight of it: a dialog layer under the guide,
// as the interface root has, and steps offered every frame by a list in the scene.
class GuideHandOverTest : public guide_test::GuideTestBase {
  protected:
    void SetUp() override {
        GuideTestBase::SetUp();
        mLayer = engine::CreateUiObject(mCanvas, "DialogLayer");
        engine::RectTransform* rect = engine::RectTransform::Of(mLayer);
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        // The layer was created after the guide root and would lie over it. Taking the root's own
        // sibling index puts it just before the root, so dialogs draw and take touches below the
        // guide.
        mLayer->SetSiblingIndex(Root()->GetSiblingIndex());
        mLayer->AddComponent<DialogManager>();
    }
    // A dialog of the layer: a panel that takes touches at a place, with a button of its own.
    GameObject* OpenDialog(Vector2 position, Vector2 size) {
        // Each dialog becomes the last child of the layer, so the one opened last covers those
        // opened before it.
        GameObject* dialog = engine::CreateUiObject(mLayer, "Dialog");
        engine::RectTransform::Of(dialog)->sizeDelta = size;
        engine::RectTransform::Of(dialog)->SetAnchoredPosition(position);
        dialog->AddComponent<engine::Image>();
        GameObject* ok = engine::CreateUiObject(dialog, "Ok");
        engine::RectTransform::Of(ok)->sizeDelta = {200, 80};
        ok->AddComponent<engine::Image>();
        return dialog;
    }
    // Points the step at the dialog's own button instead of mTarget. It changes the item passed in
    // and returns the same pointer.
    static std::shared_ptr<GuideItem> InDialog(std::shared_ptr<GuideItem> item, GameObject* dialog) {
        item->mClickImage = engine::Handle<engine::Image>(dialog->Find("Ok")->GetComponent<engine::Image>());
        return item;
    }
    static void Close(GameObject* dialog) { engine::World::Instance().Destroy(dialog); }
    // Nothing of a step is left on screen, and a tap elsewhere reaches its button.
    ::testing::AssertionResult NothingShownOrBlocking() {
        for (const char* view :
             {"CircleCut", "RectCut", "OperationMask", "DelayOperationMask", "Hand/Finger"})
            if (View(view)->IsActiveInHierarchy())
                return ::testing::AssertionFailure() << view << " is shown";
        // The count is compared with its value before the tap, so earlier taps do not matter; the
        // check itself adds one click to "Elsewhere".
        const int before = Clicks("Elsewhere");
        ui.Tap(CentreOf(mCanvas->Find("Elsewhere")));
        if (Clicks("Elsewhere") == before + 1) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "a tap elsewhere did not reach its button";
    }
    UserModel& Model() { return UserModel::Instance(); }

    GameObject* mLayer = nullptr;
};

TEST_F(GuideHandOverTest, AClickStepWaitsWhileAnOpenDialogCoversItsTarget) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<GuideItem>()> arrange;
        bool accepted;
    };
    const Case cases[] = {
        {"no dialog", [this] { return ClickItem("T10_1"); }, true},
        {"a dialog over the target",
         [this] {
             // The panel spans the full width and y 0 to 600 from the centre, so it hides the
             // target, which spans y 260 to 340.
             OpenDialog({0, 300}, {1080, 600});
             return ClickItem("T10_1");
         },
         false},
        {"a dialog beside the target",
         [this] {
             // This panel spans y -400 to -200, clear of the target's 260 to 340: an open dialog
             // alone does not hold a step back.
             OpenDialog({0, -300}, {600, 200});
             return ClickItem("T10_1");
         },
         true},
        {"the target in the top dialog",
         [this] {
             return InDialog(ClickItem("T10_1"), OpenDialog({0, 300}, {1080, 600}));
         },
         true},
        {"the target in a dialog under another",
         [this] {
             // Both panels have the same place and size, so the second one hides the "Ok" button
             // of the first.
             auto item = InDialog(ClickItem("T10_1"), OpenDialog({0, 300}, {1080, 600}));
             OpenDialog({0, 300}, {1080, 600});
             return item;
         },
         false},
        {"a dialogue step under a dialog",
         [this] {
             // A dialogue step has no click image that could be covered, so even a full-screen
             // panel does not hold it back.
             OpenDialog({0, 0}, {1080, 1920});
             return Item("T10_1");
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::shared_ptr<GuideItem> item = c.arrange();
        EXPECT_EQ(Guide().CheckGuide(*item), c.accepted);
        for (const auto& dialog : mLayer->RawChildren()) Close(dialog.get());
        Step();
    }
}

TEST_F(GuideHandOverTest, AStepWhoseTargetIsCoveredWhenItsDelayEndsIsPutBackAndShownOnceTheDialogCloses) {
    auto item = ClickItem("T10_1");
    item->mDelayTime = 0.5f;
    Offer({item});
    Step();
    ASSERT_EQ(Guide().GetCurGuideItem(), item.get());
    GameObject* dialog = OpenDialog({0, 300}, {1080, 600});
    // 0.6 s runs past the 0.5 s delay. The dialog opened after the step was accepted, so only a
    // second look at the target when the delay ends can put the step back.
    Advance(0.6f);
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_FALSE(Guide().IsGuiding());
    EXPECT_FALSE(View("Tip/Box")->IsActiveSelf());
    EXPECT_EQ(mTarget->GetComponent<EventTriggerListener>(), nullptr);
    // With nothing saved, T10_1 still counts as a first step, which is why its list can start it
    // again below.
    EXPECT_EQ(Model().mGuideGroupID, 0);
    Close(dialog);
    Step();
    ASSERT_EQ(Guide().GetCurGuideItem(), item.get());
    Advance(0.6f);
    EXPECT_TRUE(View("CircleCut")->IsActiveSelf());
    ui.Tap(CentreOf(mTarget));
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_EQ(Model().mGuideIndexID, 2);
}

TEST_F(GuideHandOverTest, AStepWhoseTargetGoesDuringItsStartDelayEndsUnacceptedWithNothingLeftShown) {
    GameObject* probeObject = engine::World::Instance().GetActiveScene().CreateObject("Probe");
    auto* probe = probeObject->AddComponent<guide_test::GuideEventProbe>();
    auto item = ClickItem("T10_1");
    item->mDelayTime = 0.5f;
    item->mOnGuideStart.push_back(
        {engine::Handle<GameObject>(probeObject), "GuideEventProbe", "StartGuideEvent", "T10_1"});
    // Added directly, with no list behind it, so nothing offers the step again once the manager
    // has dropped it.
    Guide().AddGuide(item);
    engine::World::Instance().Destroy(mTarget);
    Advance(0.6f);
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    // The start event belongs to the end of the delay, not to AddGuide, so a step dropped while
    // waiting must not have fired it.
    EXPECT_TRUE(probe->calls.empty()) << "the step started";
    EXPECT_TRUE(NothingShownOrBlocking());
    EXPECT_EQ(Model().mGuideGroupID, 0);
    EXPECT_FALSE(Guide().CheckGuide(*item));  // offered again, it waits for its target
}

TEST_F(GuideHandOverTest, ARunningStepIsPutAwayUnfinishedWhenItsListGoesAndStartsAgainFromTheNextList) {
    auto item = ClickItem("T10_1");
    GuideCtrl* list = Offer({item});
    Step();
    ASSERT_EQ(Guide().GetCurGuideItem(), item.get());
    ASSERT_NE(mTarget->GetComponent<EventTriggerListener>(), nullptr);
    engine::World::Instance().Destroy(list->GetGameObject());
    Step();
    EXPECT_EQ(Guide().GetCurGuideItem(), nullptr);
    EXPECT_FALSE(Guide().IsGuiding());
    EXPECT_EQ(mTarget->GetComponent<EventTriggerListener>(), nullptr);
    EXPECT_TRUE(NothingShownOrBlocking());
    EXPECT_EQ(Model().mGuideGroupID, 0) << "the step was not finished";
    EXPECT_TRUE(Model().mFinishedGuideGroupList.empty());
    // The list comes back with its scene: the step starts again.
    auto again = ClickItem("T10_1");
    Offer({again});
    Step();
    EXPECT_EQ(Guide().GetCurGuideItem(), again.get());
    ui.Tap(CentreOf(mTarget));
    EXPECT_EQ(Model().mGuideIndexID, 2);
}

TEST_F(GuideHandOverTest, AListThatGoesLeavesAnotherListsRunningStepAlone) {
    auto item = ClickItem("T10_1");
    Offer({item});
    // T10_2 cannot start while nothing is saved, so the running step is surely the one from the
    // first list when this list is destroyed.
    GuideCtrl* other = Offer({Item("T10_2")});
    Step();
    ASSERT_EQ(Guide().GetCurGuideItem(), item.get());
    engine::World::Instance().Destroy(other->GetGameObject());
    Step();
    EXPECT_EQ(Guide().GetCurGuideItem(), item.get());
    EXPECT_TRUE(View("CircleCut")->IsActiveSelf());
}

}  // namespace
