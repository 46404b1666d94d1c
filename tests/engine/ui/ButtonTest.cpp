/*
 * Checks button clicks and the rules for pressing a button by name. Presses go through a driver,
 * or through PressButton and AimButton, which look a button up below a root and aim at where the
 * last frame drew it. A press is refused with a reason when the button is inactive, covered, not
 * drawn or ambiguous. Layout changes therefore need a Step before they count, and clicks that get
 * through are recorded in mArgs.
 */
#include "engine/ui/Button.h"

#include <functional>

#include "UiTestBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PressButton.h"
#include "support/UiDriver.h"

using namespace engine;

namespace {

class ButtonTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        mDialog = Place(mCanvas, "Dialog", {0, 0}, {800, 800});
        mDialog->AddComponent<Image>();
        mSell = MakeButton(mDialog, "Sell", {0, -200});
        Step();  // the dialog on screen, as a finger finds it
    }
    // The handler appends its argument to mArgs, so a test can tell which presses arrived and in
    // what order.
    Button* MakeButton(GameObject* parent, const std::string& name, Vector2 pos) {
        GameObject* o = Place(parent, name, pos, {200, 80});
        o->AddComponent<Image>();
        auto* b = o->AddComponent<Button>();
        b->SetHandler([this](const std::string& arg) { mArgs.push_back(arg); });
        return b;
    }
    GameObject* mDialog = nullptr;
    Button* mSell = nullptr;
    std::vector<std::string> mArgs;
    // The driver receives the fixture's Step, so it can run frames itself as part of a press.
    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(ButtonTest, AClickPassesTheButtonsNameOrTheBoundArgument) {
    EXPECT_TRUE(ui.Press(mDialog, "Sell"));
    // Setting a handler replaces the earlier one: the second press adds just "ok". The bound text
    // takes the place of the button's name.
    mSell->SetHandler([this](const std::string& arg) { mArgs.push_back(arg); }, "ok");
    EXPECT_TRUE(ui.Press(mCanvas, "Dialog/Sell"));
    EXPECT_EQ(mArgs, (std::vector<std::string>{"Sell", "ok"}));
}

TEST_F(ButtonTest, ListenersRunAfterTheHandlerAndCanBeRemoved) {
    int calls = 0;
    const int id = mSell->onClick.AddListener([&] { ++calls; });
    EXPECT_TRUE(ui.Press(mDialog, "Sell"));
    mSell->onClick.RemoveListener(id);
    EXPECT_TRUE(ui.Press(mDialog, "Sell"));
    // Two presses but one listener call, since the listener was removed between them. The handler
    // still ran for both.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mArgs.size(), 2u);
}

TEST_F(ButtonTest, TheDriverRefusesWhatAFingerCouldNotPress) {
    // Each obstacle is undone before the next is set up, so a refusal can only come from the one
    // being tested.
    mSell->interactable = false;
    EXPECT_FALSE(ui.Press(mDialog, "Sell"));
    mSell->interactable = true;

    auto* group = mDialog->AddComponent<CanvasGroup>();
    group->interactable = false;
    EXPECT_FALSE(ui.Press(mDialog, "Sell"));
    group->interactable = true;

    mSell->GetGameObject()->SetActive(false);
    const auto inactive = ui.Press(mDialog, "Sell");
    EXPECT_FALSE(inactive);
    EXPECT_NE(std::string(inactive.message()).find("inactive"), std::string::npos);
    mSell->GetGameObject()->SetActive(true);

    // Added to the canvas after the dialog and as large as the screen, so it lies on top. The Step
    // draws it before the press is aimed.
    GameObject* cover = Place(mCanvas, "Popup", {0, 0}, {1080, 1920});
    cover->AddComponent<Image>();
    Step();
    const auto covered = ui.Press(mDialog, "Sell");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("covered by Canvas/Popup"), std::string::npos);

    EXPECT_FALSE(ui.Press(mDialog, "Buy"));
    EXPECT_TRUE(mArgs.empty());
}

// The label has the button's size and its own image, so it takes the hit. The click must then pass
// up to the button that is its parent.
TEST_F(ButtonTest, APressOnTheLabelReachesTheButton) {
    GameObject* label = Place(mSell->GetGameObject(), "Label", {0, 0}, {200, 80});
    label->AddComponent<Image>();
    Step();
    EXPECT_TRUE(ui.Press(mDialog, "Sell"));
    EXPECT_EQ(mArgs, (std::vector<std::string>{"Sell"}));
}

}  // namespace

namespace {

TEST_F(ButtonTest, AHiddenButtonOfTheSameNameDoesNotHideTheShownOne) {
    GameObject* win = Place(mDialog, "Win", {0, 0}, {800, 400});
    GameObject* lose = Place(mDialog, "Lose", {0, 0}, {800, 400});
    MakeButton(win, "GetReward", {0, 100})->SetHandler([this](const std::string&) {
        mArgs.push_back("win");
    });
    MakeButton(lose, "GetReward", {0, 100})->SetHandler([this](const std::string&) {
        mArgs.push_back("lose");
    });
    win->SetActive(false);
    Step();
    // PressButton returns nothing on success and the refusal reason otherwise. The hidden
    // "GetReward" under Win is passed over for the shown one under Lose.
    EXPECT_EQ(PressButton(mDialog, "GetReward"), std::nullopt);
    Step();
    lose->SetActive(false);
    EXPECT_EQ(PressButton(mDialog, "GetReward"), "GetReward is inactive");
    EXPECT_EQ(mArgs, (std::vector<std::string>{"lose"}));
}

}  // namespace

namespace {

TEST_F(ButtonTest, APressAimsWhereTheLastFrameDrewTheButton) {
    RectTransform* sell = RectTransform::Of(mSell->GetGameObject());
    sell->SetAnchoredPosition({300, 0});
    const PressAim moved = AimButton(mDialog, "Sell");
    ASSERT_TRUE(moved.point) << moved.reason;
    // The canvas centre is (540, 960) and points count downwards, so the old position of 200 below
    // the centre gives y = 1160. The move to {300, 0} has not been drawn yet.
    EXPECT_EQ(*moved.point, (Vector2{540, 1160})) << "where it was drawn, not where it is going";
    EXPECT_EQ(moved.button, mSell->GetGameObject());
    // Laid out anew since the frame: the tap where it was seen would reach what is there now.
    sell->ForceUpdate();
    // The aim is still the drawn point (540, 1160). The button has left it, and the dialog, which
    // spans y 560 to 1360, now lies there.
    EXPECT_EQ(AimButton(mDialog, "Sell").reason, "Sell is covered by Canvas/Dialog");
    Step();
    EXPECT_EQ(*AimButton(mDialog, "Sell").point, (Vector2{840, 960}));
    // Half of it scrolled out of a view: the part shown is tapped.
    GameObject* view = Place(mCanvas, "View", {0, 0}, {400, 400});
    view->AddComponent<Mask>()->showMaskGraphic = false;
    MakeButton(view, "Half", {200, 0});
    Step();
    // The view spans x 340 to 740 and the button 640 to 840. The shared part is 640 to 740, whose
    // middle is 690.
    EXPECT_EQ(*AimButton(view, "Half").point, (Vector2{690, 960}));
    EXPECT_TRUE(ui.Press(view, "Half"));
    EXPECT_EQ(mArgs, (std::vector<std::string>{"Half"}));
}

TEST_F(ButtonTest, AButtonNotDrawnInTheLastFrameIsNotPressed) {
    struct Case {
        const char* what;
        // Runs after the view and its button are made and before the press, and decides whether a
        // frame is drawn in between.
        std::function<void(GameObject* view, GameObject* buy)> hide;
        const char* reason;
    };
    const Case cases[] = {
        {"shown since the last frame", [](GameObject*, GameObject*) {},
         "Buy (Canvas/Dialog/View/Buy) was not drawn in the last frame"},
        {"scrolled out of its view",
         [this](GameObject* view, GameObject* buy) {
             view->AddComponent<Mask>();
             // Raised by 300, the button covers 260 to 340 above the view's centre, while the view
             // ends at 100, so the mask hides all of it.
             RectTransform::Of(buy)->SetAnchoredPosition({0, 300});
             Step();
         },
         "Buy (Canvas/Dialog/View/Buy) was not drawn in the last frame"},
        {"hidden since it was drawn",
         [this](GameObject*, GameObject* buy) {
             Step();
             buy->SetActive(false);
         },
         "Buy is inactive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* view = Place(mDialog, "View", {0, 200}, {400, 200});
        c.hide(view, MakeButton(view, "Buy", {0, 0})->GetGameObject());
        const auto refused = ui.Press(mDialog, "Buy");
        EXPECT_FALSE(refused);
        EXPECT_EQ(std::string(refused.message()), c.reason);
        // The view is removed and a frame run, so the next case's button of the same name is the
        // only one.
        World::Instance().Destroy(view);
        Step();
    }
    EXPECT_TRUE(mArgs.empty());
}

TEST_F(ButtonTest, ANameThatTwoDrawnButtonsCarryIsRefusedNamingBoth) {
    // Placed well above the dialog's own Sell, so neither covers the other and the refusal comes
    // from the name alone.
    GameObject* shop = Place(mCanvas, "Shop", {0, 400}, {400, 200});
    MakeButton(shop, "Sell", {0, 0});
    Step();
    // With no root given the search still finds both buttons, and the reason lists their full
    // paths so that the caller can pick one.
    const PressAim aim = AimButton(nullptr, "Sell");
    EXPECT_FALSE(aim.point);
    EXPECT_EQ(aim.reason, "Sell is ambiguous: it names Canvas/Dialog/Sell and Canvas/Shop/Sell");
    const auto refused = ui.Press(mCanvas, "Sell");
    EXPECT_FALSE(refused);
    EXPECT_EQ(std::string(refused.message()), aim.reason);
    EXPECT_TRUE(ui.Press(mCanvas, "Shop/Sell")) << "a path names one";
    EXPECT_EQ(mArgs, (std::vector<std::string>{"Sell"}));
}

}  // namespace
