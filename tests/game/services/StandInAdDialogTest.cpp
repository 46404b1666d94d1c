/*
 * Plays a rewarded ad from request to close through AdManager and SDKManager, with the ad shown as
 * a dialog. SetUp already requests the ad, so a test begins with the dialog open and either lets
 * the countdown run out or presses Close. The close type lands in an optional, which stays empty
 * for as long as the caller has been told nothing.
 */
#include "services/StandInAdDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/World.h"
#include "framework/GameSettings.h"
#include "game/framework/UiRootFixture.h"
#include "services/AdManager.h"
#include "services/SDKManager.h"

namespace {

// With real ads the shipped stand-in SDK plays its ad as our own small dialog.
class StandInAdDialogTest : public testing_support::UiRootFixture {
  protected:
    void SetUp() override {
        UiRootFixture::SetUp();
        // The dialog's files are linked into the test's own data directory, below the assets
        // folder.
        std::filesystem::create_directory_symlink(std::string(MANTIS_ASSET_DIR) + "/Dialog/StandInAd",
                                                  mDataDir + "/assets/Dialog/StandInAd");
        // The mode must be Real before Init, which hands the video adapter to AdManager only then.
        GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Real;
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        ads = scene.CreateObject("AdManager")->AddComponent<AdManager>();
        sdk = scene.CreateObject("SDKManager")->AddComponent<SDKManager>();
        engine::RoutineHandle init = sdk->Init();
        Advance(3.0f);
        ASSERT_TRUE(init.IsDone());
        ads->ShowRewardAd("test", [this](AdCloseType type) { closed = type; });
        Step(2);
    }
    BaseDialog* AdDialog() { return DialogManager::Instance()->GetDialog(StandInAdDialog::kPath); }
    std::string Shown() { return ui.TextOf(AdDialog()->GetGameObject(), "Countdown"); }

    AdManager* ads = nullptr;
    SDKManager* sdk = nullptr;
    std::optional<AdCloseType> closed;
};

TEST_F(StandInAdDialogTest, CountsDownInTheDialogAndClosesItWithTheReward) {
    ASSERT_NE(AdDialog(), nullptr);
    EXPECT_EQ(Shown(), StandInAdDialog::CountdownText(3));
    Advance(1.0f);
    EXPECT_EQ(Shown(), StandInAdDialog::CountdownText(2));
    EXPECT_FALSE(closed);
    // This brings the total to 3.5 s, past the three-second countdown. The reward is reported
    // first; the dialog gets another half second to disappear.
    Advance(2.5f);
    EXPECT_EQ(closed, AdCloseType::FINISHED);
    Advance(0.5f);
    EXPECT_EQ(AdDialog(), nullptr);
}

TEST_F(StandInAdDialogTest, CloseButtonEndsTheAdWithoutTheReward) {
    ASSERT_NE(AdDialog(), nullptr);
    ASSERT_TRUE(ui.Press(AdDialog()->GetGameObject(), "Close"));
    // The wait outlasts the whole countdown, so one that kept running after Close would have
    // reported a finished ad by now.
    Advance(3.5f);
    EXPECT_TRUE(LogContains("【AdManager】OnRewardedAdClose"));
    EXPECT_FALSE(closed);  // the caller hears only of a finished ad
    EXPECT_EQ(AdDialog(), nullptr);
}

}  // namespace
