// The campaign's main road as the program plays it, headless: the start scene boots from a saved
// game, the enter button is pressed, and every further step is a real press of the program's
// scripted presses: the map, the route panel's start, the line-up panel's strongest line-up, the
// fight, the claim, and round again on the next level.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/PressChain.h"
#include "battle/manager/BattleManager.h"
#include "boot/GameScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resettable.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/LoadingComponent.h"
#include "framework/PlayerPrefsEx.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/UserModel.h"
#include "screens/campaign/ChapterEndDialog.h"
#include "screens/campaign/ChapterMapDialog.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "support/StrongCollection.h"

namespace {

constexpr int kEnterFrameCap = 600;
constexpr int kPressFrameCap = 600;
constexpr int kFightFrameCap = 60 * 120;
constexpr uint64_t kSeed = 7;
constexpr int kWeakLevelsWon = 5;

// The props a claim grants, by id, for one level won at once.
std::map<std::string, int64_t> LevelReward(int level) {
    std::map<std::string, int64_t> reward;
    for (const GoodsInfo& goods : GameFunction::GetEndChapterReward(level))
        if (goods.type == GoodsType::Props) reward[goods.ID] += goods.count;
    return reward;
}

int64_t HeldProp(const std::string& id) {
    const auto& props = UserModel::Instance().mProps;
    const auto it = props.find(id);
    return it == props.end() ? 0 : it->second;
}

class MainRoadTest : public testing_support::EngineTest {
  protected:
    // A new game whose tutorial groups are all finished (so the model saves and no tutorial covers
    // the presses), its collection given by the fixture, saved to the data folder; then everything is
    // reset, as the next run of the program finds it.
    void SaveNewGame(const std::function<void(UserModel&)>& collection) {
        testing_support::UseShippedTables();
        UserModel& model = UserModel::Instance();
        testing_support::FinishEveryGuideGroup();
        collection(model);
        model.SaveData();
        ASSERT_TRUE(PlayerPrefsEx::HasKey(Constant::KEY_USER_SAVE_DATA));
        engine::ResetAll();
        engine::World::ResetInstance();
        engine::DataFolder::SetOverride(mDataDir);
    }
    // Boots the start scene from the save and enters the game, as the program seeded with 7 does.
    void BootAndEnter() {
        engine::Random::Instance().Seed(kSeed);
        BattleManager::Instance().mBattleSeed = kSeed;
        ASSERT_TRUE(GameScenes::Launch(""));
        for (int frame = 0; frame < kEnterFrameCap; ++frame) {
            LoadingComponent* loading = LoadingComponent::Instance();
            if (loading && loading->IsEnterButtonShown()) {
                loading->ButtonClickEvent("enterGame");
                return;
            }
            Step();
        }
        FAIL() << "the enter button never showed";
    }
    // Presses the buttons in order through the program's scripted presses; false, with the reason,
    // when one was not delivered within the frame cap.
    ::testing::AssertionResult Press(std::vector<std::string> names) {
        auto chain = std::make_shared<PressChain>(std::move(names));
        const int hook =
            engine::World::Instance().AddPhaseHook(engine::World::Phase::Input, [chain] { chain->Step(); });
        for (int frame = 0; frame < kPressFrameCap && !chain->Done(); ++frame) Step();
        Step();  // the last press arrives with this frame's input
        engine::World::Instance().RemovePhaseHook(hook);
        if (chain->Done()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << chain->Unfinished();
    }
    static BaseDialog* Dialog(const std::string& path) {
        DialogManager* dialogs = DialogManager::Instance();
        return dialogs ? dialogs->GetDialog(path) : nullptr;
    }
    // Steps until the battle's result dialog is open; null at the cap.
    ChapterEndDialog* FightToTheResult() {
        for (int frame = 0; frame < kFightFrameCap; ++frame) {
            if (auto* result = dynamic_cast<ChapterEndDialog*>(Dialog(Constant::ChapterEndDialog)))
                return result;
            Step();
        }
        return nullptr;
    }
    // Steps until the main scene is up again with the map open; null at the cap.
    ChapterMapDialog* BackToTheMap() {
        for (int frame = 0; frame < kPressFrameCap; ++frame) {
            auto* map = dynamic_cast<ChapterMapDialog*>(Dialog(Constant::ChapterMapDialog));
            if (map && engine::World::Instance().GetActiveScene().GetName() == Constant::MainScene &&
                !engine::World::Instance().IsSceneSwitchPending())
                return map;
            Step();
        }
        return nullptr;
    }
    // The current level played from the main scene up to its result: the map, the start, the
    // strongest line-up, the fight. Null (with a failure) when a step did not happen.
    ChapterEndDialog* PlayCurrentLevel() {
        EXPECT_TRUE(Press({"Chapter", "StartChapter", "Formation", "OneClickBattle",
                           "ChapterMantisDialog/Close", "Fight"}));
        EXPECT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::BattleScene);
        ChapterEndDialog* result = FightToTheResult();
        EXPECT_NE(result, nullptr) << "no result after " << kFightFrameCap << " frames";
        return result;
    }
    static bool Won(const ChapterEndDialog& result) {
        return result.GetParameter<bool>("isWin").value_or(false);
    }
};

TEST_F(MainRoadTest, LevelsOneToThreeAreWonAndClaimedUntilTheMapWalksToTheNextParagraph) {
    SaveNewGame(testing_support::AddStrongCollection);
    BootAndEnter();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_EQ(UserModel::Instance().mChapterID, level);
        ChapterEndDialog* result = PlayCurrentLevel();
        ASSERT_NE(result, nullptr);
        ASSERT_TRUE(Won(*result)) << "the fixture collection no longer wins level " << level
                                  << " under seed 7";
        const std::map<std::string, int64_t> reward = LevelReward(level);
        ASSERT_TRUE(reward.count(Constant::Gold_ID) && reward.count(Constant::Exp_ID));
        std::map<std::string, int64_t> before;
        for (const auto& [id, count] : reward) before[id] = HeldProp(id);
        ASSERT_TRUE(Press({"GetReward"}));
        ChapterMapDialog* map = BackToTheMap();
        ASSERT_NE(map, nullptr) << "the main scene did not come back with the map";
        EXPECT_EQ(UserModel::Instance().mChapterID, level + 1);
        for (const auto& [id, count] : reward) EXPECT_EQ(HeldProp(id), before[id] + count) << id;
        const bool lastOfParagraph = level == 3;
        EXPECT_EQ(map->HasParameter("PassLevel"), lastOfParagraph);
        if (!lastOfParagraph) {
            ASSERT_TRUE(Press({"ChapterMapDialog/CloseBtn"}));
            continue;
        }
        // The pass walk: the pass effect on the old point for 2.5 s, then a 0.25 s slide to the new.
        engine::GameObject* content = map->mCurContentRect.Get();
        ASSERT_NE(content, nullptr);
        const float oldX = -map->oldTran->GetTransform().localPosition.x;
        const float newX = -map->newTran->GetTransform().localPosition.x;
        ASSERT_NE(oldX, newX);
        EXPECT_FLOAT_EQ(content->GetTransform().localPosition.x, oldX);
        Advance(ChapterMapDialog::kPassEffectTime - 0.1f);
        EXPECT_TRUE(map->mGuoGuanZhanJiangObj->IsActiveSelf());
        EXPECT_FLOAT_EQ(content->GetTransform().localPosition.x, oldX);
        Advance(0.1f + ChapterMapDialog::kSlideTime + 0.1f);
        EXPECT_FALSE(map->mGuoGuanZhanJiangObj->IsActiveSelf());
        EXPECT_FLOAT_EQ(content->GetTransform().localPosition.x, newX);
    }
}

// Wins the player's current level through the player service, as a fight won and claimed would.
void WinCurrentLevel(UserModel& model) {
    int started = -1, ended = -1;
    ApiHelper::StartBattle(model.mChapterID,
                           [&started](int code, const BattleChapterData*) { started = code; });
    if (started == 0) ApiHelper::EndBattle(true, 1, [&ended](int code, const GoodsList*) { ended = code; });
    ASSERT_EQ(ended, 0) << "level " << model.mChapterID << " was not won (start " << started << ")";
}

// Levels 1 to 5 won, then one unpractised mantis of the first species left, no hero and nothing
// on the formation.
void WeakCollection(UserModel& model) {
    for (int level = 1; level <= kWeakLevelsWon; ++level) WinCurrentLevel(model);
    model.mMyMantisInfos.clear();
    model.mMyHeroMantisInfos.clear();
    model.mBattleMantisPostions.clear();
    MantisBaseInfo weakest;
    weakest.ID = "Mantis1";
    model.AddMyMantis(weakest, MantisPlace::Breed);
}

TEST_F(MainRoadTest, AWeakCollectionLosesAndItsClaimGrantsNothing) {
    SaveNewGame(WeakCollection);
    BootAndEnter();
    ChapterEndDialog* result = PlayCurrentLevel();
    ASSERT_NE(result, nullptr);
    ASSERT_FALSE(Won(*result)) << "the weak collection won level " << kWeakLevelsWon + 1;
    const int64_t gold = HeldProp(Constant::Gold_ID), exp = HeldProp(Constant::Exp_ID);
    ASSERT_TRUE(Press({"GetReward"}));
    ChapterMapDialog* map = BackToTheMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(UserModel::Instance().mChapterID, kWeakLevelsWon + 1);
    EXPECT_EQ(HeldProp(Constant::Gold_ID), gold);
    EXPECT_EQ(HeldProp(Constant::Exp_ID), exp);
    EXPECT_TRUE(!map->GetParameter() || map->GetParameter()->empty());
}

// Levels 1 to 9 won with the strong collection: every button of the bottom bar is unlocked.
void EveryBarButtonOpen(UserModel& model) {
    testing_support::AddStrongCollection(model);
    for (int level = 1; level <= 9; ++level) WinCurrentLevel(model);
}

// The main scene's one bottom bar, pressed through the program where the frame drew each button:
// each opens what it names, and the dialog's own close button takes the player back to the bar.
TEST_F(MainRoadTest, EveryButtonOfTheBottomBarIsPressedWhereItIsDrawnAndOpensItsScreen) {
    SaveNewGame(EveryBarButtonOpen);
    BootAndEnter();
    struct Case {
        const char* button;
        const char* dialog;
        const char* close;
    };
    const Case cases[] = {
        {"Down/UpLv", Constant::EnvironmentalUPDialog, "EnvironmentalUPDialog/CloseBtn"},
        {"Down/Mantis", Constant::MyMantisDialog, "MyMantisDialog/Close"},
        {"Down/Market", Constant::MarketDialog, "MarketDialog/close"},
        {"Down/Chapter", Constant::ChapterMapDialog, "ChapterMapDialog/CloseBtn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(Press({c.button}));
        for (int frame = 0; frame < 60 && !Dialog(c.dialog); ++frame) Step();
        ASSERT_NE(Dialog(c.dialog), nullptr);
        ASSERT_TRUE(Press({c.close}));
        for (int frame = 0; frame < 60 && Dialog(c.dialog); ++frame) Step();
        EXPECT_EQ(Dialog(c.dialog), nullptr);
    }
    ASSERT_TRUE(Press({"Down/MantisHero"}));
    Step(30);
    const engine::GameObject* hero = engine::World::Instance().Find("MainHud/Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->IsActiveInHierarchy()) << "the hero area's layout";
}

}  // namespace
