#include "engine/ui/Button.h"

#include "UiTestBase.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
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
    }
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
    testing_support::UiDriver ui{[this] { Step(); }};
};

TEST_F(ButtonTest, AClickPassesTheButtonsNameOrTheBoundArgument) {
    EXPECT_TRUE(ui.Press(mDialog, "Sell"));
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
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mArgs.size(), 2u);
}

TEST_F(ButtonTest, TheDriverRefusesWhatAFingerCouldNotPress) {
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

    GameObject* cover = Place(mCanvas, "Popup", {0, 0}, {1080, 1920});
    cover->AddComponent<Image>();
    const auto covered = ui.Press(mDialog, "Sell");
    EXPECT_FALSE(covered);
    EXPECT_NE(std::string(covered.message()).find("covered by Canvas/Popup"), std::string::npos);

    EXPECT_FALSE(ui.Press(mDialog, "Buy"));
    EXPECT_TRUE(mArgs.empty());
}

TEST_F(ButtonTest, APressOnTheLabelReachesTheButton) {
    GameObject* label = Place(mSell->GetGameObject(), "Label", {0, 0}, {200, 80});
    label->AddComponent<Image>();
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
    EXPECT_EQ(PressButton(mDialog, "GetReward"), std::nullopt);
    Step();
    lose->SetActive(false);
    EXPECT_EQ(PressButton(mDialog, "GetReward"), "GetReward is inactive");
    EXPECT_EQ(mArgs, (std::vector<std::string>{"lose"}));
}

}  // namespace
