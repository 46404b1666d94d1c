/*
 * Drives the bottom button bar in a small scene built by hand and checks its highlighted button,
 * its lock badges and the panel it holds as current. The fixture replaces the dialog and tip hooks
 * with lambdas that record into mOpened and mTips. Gates that a test wants shut from the start are
 * closed before MakeBar, as the bar takes its badge states while starting. The tests then click,
 * call RefreshBtn or emit a message, and read the records, sprites and routes back.
 */
#include "screens/hud/DownWeight.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../model/ModelTestBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "model/GameUi.h"

namespace {

struct DownOpened {
    std::string path;
    GameUi::ParametersPtr parameters;
};

// Same order as the badges in Badges, so closing entries 1 and 3 here must light badges 1 and 3
// there.
const char* const kDownGates[] = {"LevelUpUnlock", "MantisListUnlock", "HeroMantisUnlock", "JiShiUnlock"};

// A bottom bar of five buttons with their looks and four lock badges; every gate open unless a test
// closes it behind the chapter "第五关".
class DownWeightTest : public ModelTestBase {
  protected:
    void SetUp() override {
        ModelTestBase::SetUp();
        for (const char* key : kDownGates) Gate(key, 0);
        // Close writes "5" into a gate as its parameter, and the expected tip carries the name set
        // in this row.
        Static_Chapter_t fifth;
        fifth.LevelId = 5;
        fifth.Name = "第五关";
        StaticDataInterface::Chapter.mDatas.insert_or_assign(5, fifth);
        GameUi::Current().createDialog = [this](const std::string& path, GameUi::ParametersPtr parameters,
                                                GameUi::CompleteCallback) {
            mOpened.push_back({path, parameters});
        };
        GameUi::Current().addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        Listen(Constant::MSG_REFRESH_SCENE_UI);
        Listen(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD);
    }
    // Replaces any row the key already has. A bar that is already built keeps its badges until
    // MSG_NOTIFY_REFRESHUNLOCKSTATE is emitted.
    static void Close(const std::string& key) {
        StaticDataInterface::Unlock.EditRows([&](auto& rows) {
            rows.insert_or_assign(key, Static_Unlock_t{key, 1, "5", ""});
        });
    }

    // Step runs last, so the bar's first frame finds the images, sprite names and badges in place.
    // Sprite names carry the button index, so a mix-up shows in the compared text, such as light2
    // where normal2 was due.
    DownWeight* MakeBar() {
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        engine::GameObject* root = scene.CreateObject("DownWeight");
        auto* bar = root->AddComponent<DownWeight>();
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* button = scene.CreateObject("Button" + std::to_string(i));
            button->SetParent(root);
            bar->mDownImgs.emplace_back(button->AddComponent<engine::Image>());
            bar->mDownNormalSprites.push_back("normal" + std::to_string(i));
            bar->mDownLightSprites.push_back("light" + std::to_string(i));
        }
        bar->mUpEnvironmentalUnlockObj = Badge(root);
        bar->mMantisUnlockObj = Badge(root);
        bar->mMantisHeroUnlockObj = Badge(root);
        bar->mMarketUnlockObj = Badge(root);
        Step();
        return bar;
    }
    static engine::Handle<engine::GameObject> Badge(engine::GameObject* root) {
        engine::GameObject* badge = engine::World::Instance().GetActiveScene().CreateObject("Lock");
        badge->SetParent(root);
        return engine::Handle<engine::GameObject>(badge);
    }
    static std::vector<std::string> Looks(const DownWeight& bar) {
        std::vector<std::string> looks;
        for (const auto& image : bar.mDownImgs) looks.push_back(image->sprite);
        return looks;
    }
    static std::vector<bool> Badges(const DownWeight& bar) {
        return {bar.mUpEnvironmentalUnlockObj->IsActiveSelf(), bar.mMantisUnlockObj->IsActiveSelf(),
                bar.mMantisHeroUnlockObj->IsActiveSelf(), bar.mMarketUnlockObj->IsActiveSelf()};
    }
    std::vector<std::string> OpenedPaths() const {
        std::vector<std::string> paths;
        for (const DownOpened& o : mOpened) paths.push_back(o.path);
        return paths;
    }

    std::vector<DownOpened> mOpened;
    std::vector<std::string> mTips;
};

struct DownPanelCase {
    const char* param;
    const char* path;
    UIName panel;
};

TEST_F(DownWeightTest, OpenButtonsOpenTheirPanelWhoseCloseRestoresTheButton) {
    const std::vector<DownPanelCase> cases{
        {"UpLv", Constant::EnvironmentalUPDialog, UIName::Room},
        {"Mantis", Constant::MyMantisDialog, UIName::MyMantis},
        {"Chapter", Constant::ChapterMapDialog, UIName::Chapter},
    };
    DownWeight* bar = MakeBar();
    for (const DownPanelCase& c : cases) {
        SCOPED_TRACE(c.param);
        // Clearing keeps entry 0 the dialog of this case, and resetting the panel to None proves
        // that the click sets it.
        mOpened.clear();
        bar->mCurUIName = UIName::None;
        bar->ButtonClick(c.param);
        ASSERT_EQ(OpenedPaths(), std::vector<std::string>{c.path});
        EXPECT_EQ(bar->mCurUIName, c.panel);
        // Panel values run one above the button index: the panel with value 3 is button 2 and
        // wears light2.
        const int index = static_cast<int>(c.panel) - 1;
        bar->RefreshBtn(index);
        EXPECT_EQ(bar->mDownImgs[index]->sprite, "light" + std::to_string(index));
        // The pointer form of any_cast gives null unless the stored type is exactly
        // std::function<void()>, so a changed type fails the assertion below instead of throwing.
        const auto* callBack = std::any_cast<std::function<void()>>(&mOpened[0].parameters->at("callBack"));
        ASSERT_NE(callBack, nullptr);
        (*callBack)();
        EXPECT_EQ(bar->mDownImgs[index]->sprite, "normal" + std::to_string(index));
    }
    EXPECT_TRUE(mTips.empty());
}

TEST_F(DownWeightTest, ALockedUpgradeOrCollectionTipsAndKeepsThePanel) {
    Close("LevelUpUnlock");
    Close("MantisListUnlock");
    DownWeight* bar = MakeBar();
    // The two clicks would make Room or MyMantis current if they went through, so starting from
    // Chapter exposes a switch.
    bar->mCurUIName = UIName::Chapter;
    bar->ButtonClick("UpLv");
    bar->ButtonClick("Mantis");
    EXPECT_TRUE(mOpened.empty());
    EXPECT_EQ(mTips, (std::vector<std::string>{"通过第五关解锁", "通过第五关解锁"}));
    EXPECT_EQ(bar->mCurUIName, UIName::Chapter);
}

TEST_F(DownWeightTest, ALockedHeroAreaOrMarketOpensItsNotice) {
    Close("HeroMantisUnlock");
    Close("JiShiUnlock");
    DownWeight* bar = MakeBar();
    bar->ButtonClick("MantisHero");
    bar->ButtonClick("Market");
    EXPECT_EQ(OpenedPaths(), (std::vector<std::string>{Constant::UnlockHeroMantisTipDialog,
                                                       Constant::UnlockOneByOneDialog}));
    // With the gates open these clicks would make Sample and Achievement current, and the hero one
    // would send the height route.
    EXPECT_EQ(bar->mCurUIName, UIName::Room);
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD), 0);
    EXPECT_TRUE(mTips.empty());
}

TEST_F(DownWeightTest, TheHeroAreaShowsTheHeroLayout) {
    DownWeight* bar = MakeBar();
    bar->ButtonClick("MantisHero");
    EXPECT_TRUE(mOpened.empty());
    EXPECT_EQ(bar->mCurUIName, UIName::Sample);
    // Asserted before the loop, which would pass without checking anything if the route had not
    // been sent.
    ASSERT_EQ(RouteCount(Constant::MSG_REFRESH_SCENE_UI), 1);
    for (const auto& [route, msg] : mRoutes) {
        if (route == Constant::MSG_REFRESH_SCENE_UI) {
            EXPECT_TRUE(std::any_cast<bool>(msg));
        }
    }
    EXPECT_EQ(RouteCount(Constant::MSG_NOTIFY_HEIGHT_SHOWDIAMONDGOD), 1);
}

TEST_F(DownWeightTest, TheMarketOpensWithoutParameters) {
    DownWeight* bar = MakeBar();
    bar->ButtonClick("Market");
    // An unknown name opens nothing and leaves the market's panel current.
    bar->ButtonClick("Other");
    ASSERT_EQ(OpenedPaths(), std::vector<std::string>{Constant::MarketDialog});
    EXPECT_EQ(mOpened[0].parameters, nullptr);
    EXPECT_EQ(bar->mCurUIName, UIName::Achievement);
}

TEST_F(DownWeightTest, LockBadgesFollowTheGatesOnTheRefreshRoute) {
    Close("MantisListUnlock");
    Close("JiShiUnlock");
    DownWeight* bar = MakeBar();
    EXPECT_EQ(Badges(*bar), (std::vector<bool>{false, true, false, true}));
    // Changing the table alone leaves the badges as they were; the message makes the bar read the
    // gates again.
    for (const char* key : kDownGates) Close(key);
    EXPECT_EQ(Badges(*bar), (std::vector<bool>{false, true, false, true}));
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESHUNLOCKSTATE);
    EXPECT_EQ(Badges(*bar), (std::vector<bool>{true, true, true, true}));
}

TEST_F(DownWeightTest, HighlightingLightsOneButtonAndOutsideTheBarDoesNothing) {
    DownWeight* bar = MakeBar();
    bar->RefreshBtn(2);
    EXPECT_EQ(Looks(*bar), (std::vector<std::string>{"normal0", "normal1", "light2", "normal3", "normal4"}));
    bar->mCurUIName = UIName::None;
    // None gives index -1 by the value minus one rule. SetNormal logs it and leaves button 2 lit.
    bar->SetNormal();
    EXPECT_TRUE(bar->IsTrainUI());
    EXPECT_TRUE(LogContains("DownWeight: no bar button -1"));
    EXPECT_EQ(Looks(*bar), (std::vector<std::string>{"normal0", "normal1", "light2", "normal3", "normal4"}));
    // With two light sprites left, index 3 still has an image but no light sprite, so the button
    // keeps normal3.
    bar->mDownLightSprites.resize(2);
    bar->RefreshBtn(3);
    EXPECT_EQ(Looks(*bar)[3], "normal3");
}

TEST_F(DownWeightTest, ClosingAPanelMakesTheFarmCurrent) {
    DownWeight* bar = MakeBar();
    bar->ButtonClick("Chapter");
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CLOSE_DIALOG);
    EXPECT_EQ(bar->mCurUIName, UIName::Room);
    EXPECT_FALSE(bar->IsTrainUI());
}

}  // namespace
