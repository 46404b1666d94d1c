/*
 * Calls services and settings directly, then reads the shared pop-up and tip components to see
 * what the player is shown. The interface root comes from the fixture, and simulated time is
 * advanced before a pop-up is inspected. The button is pressed through the interface tree, so the
 * path from press to service is covered too.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiRootFixture.h"
#include "engine/core/World.h"
#include "framework/GameSettings.h"
#include "framework/PopComponent.h"
#include "framework/TipComponent.h"
#include "services/AdManager.h"
#include "services/ServiceHost.h"

namespace {

// The services' pop-up and tips reach the interface root's overlays.
class ServiceDialogsTest : public testing_support::UiRootFixture {
  protected:
    PopComponent& Pop() { return *PopComponent::GetInstance(); }
    std::string FirstTip() {
        TipComponent& tips = *TipComponent::GetInstance();
        // With no tip on screen the result is an empty string, so a comparison fails instead of
        // indexing an empty list.
        if (tips.mTipPrefabObjects.empty()) return "";
        return ui.TextOf(tips.mTipPrefabObjects[0].Get(), "TextTip");
    }
};

TEST_F(ServiceDialogsTest, RetryPopUpOffersOnlyOkAndReportsThePress) {
    auto pressed = ServiceHost::Instance().AskOk("初始化失败，请确保应用已开启网络权限，点击重试");
    Advance(0.4f);
    ASSERT_TRUE(Pop().IsShown());
    EXPECT_EQ(Pop().content->text, "初始化失败，请确保应用已开启网络权限，点击重试");
    EXPECT_FALSE(Pop().cancelBtn->IsActiveSelf());
    // AskOk returns without waiting; the flag it hands back stays false until Ok is pressed.
    EXPECT_FALSE(*pressed);
    ASSERT_TRUE(ui.Press(UiRoot(), "Pop/Root/Panel/Ok"));
    EXPECT_TRUE(*pressed);
    EXPECT_FALSE(Pop().IsShown());
}

TEST_F(ServiceDialogsTest, AdModeTipRisesOnTheInterface) {
    GameSettings::Instance().AdShowType = Vorn::Settings::AD_SHOW_TYPE::Pass;
    auto* ads =
        engine::World::Instance().GetActiveScene().CreateObject("AdManager")->AddComponent<AdManager>();
    Step();
    ads->ShowRewardAd("test", nullptr);
    EXPECT_EQ(FirstTip(), "广告模式：跳过");
}

TEST_F(ServiceDialogsTest, InternalBuildWarningShowsAsThePopUp) {
    GameSettings& settings = GameSettings::Instance();
    settings.GM_TOOL_ENBALE = true;
    settings.GM_TOOL_CLEAR_TIME = -1;
    // Init raises the warning from the fields set above, so they have to be assigned first.
    settings.Init();
    Advance(0.4f);
    ASSERT_TRUE(Pop().IsShown());
    EXPECT_EQ(Pop().content->text, "当前版本为内部测试版本，<color=red>不可作为上线版本!!!</color>");
}

}  // namespace
