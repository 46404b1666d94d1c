#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/manager/BattleManager.h"
#include "battle/manager/PkManager.h"
#include "battle/scenes/PkScene.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "boot/GameScenes.h"
#include "boot/StartScene.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Resettable.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/StandInSdk.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/PressButton.h"
#include "engine/ui/Text.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/LoadingComponent.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "screens/campaign/OneByOneDialog.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr int kWholeDuelLevel = 20006;  // the boss duel
constexpr int kWholeDuelFrameCap = 60 * 120;

// The whole game booted headless from a save past level 26 (the market and the boss duel open) with
// two mantises,
// the stronger recorded as the duel fighter, entered from the loading screen and played by presses
// as a finger would: the market, the duel entry, the duel scene, the result and back.
class WholeDuelTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteSave();
        mBootLine = mLog.size();
        engine::ResetAll();
        engine::World::ResetInstance();
        engine::DataFolder::SetOverride(mDataDir);
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        engine::StandInSdk::Options sdk;
        sdk.dataFolder = mDataDir;
        engine::PublisherSdk::Install(std::make_shared<engine::StandInSdk>(sdk));
        GameScenes::Register();
        ASSERT_TRUE(engine::World::Instance().LoadFirstScene(Constant::StartScene));
        StartScene::Initialize();
        for (int frame = 0; frame < 600 && !EnterShown(); ++frame) Step();
        ASSERT_TRUE(EnterShown());
        LoadingComponent::Instance()->ButtonClickEvent("enterGame");
        ASSERT_TRUE(WaitForPress("Market"));
    }

    // A fighter far above the boss, so the duel is won, and a second mantis.
    void WriteSave() {
        testing_support::UseShippedTables();
        UserModel& model = UserModel::Instance();
        model.mFinishedGuideGroupList.push_back(StaticDataInterface::Guide.GetStartGuideGroupID());
        model.mChapterID = 27;  // past the boss duel's preface level 26
        MantisBaseInfo strong;
        strong.ID = "Mantis1";
        strong.extraZiZhi = 20000;
        mFighter = model.AddMyMantis(strong, MantisPlace::Breed);
        MantisBaseInfo other;
        other.ID = "Mantis2";
        model.AddMyMantis(other, MantisPlace::Breed);
        model.mOneByOneLevelID = kWholeDuelLevel;
        model.mOneByOneOnWarMantisUID = mFighter;
        model.SaveData();
    }
    static bool EnterShown() {
        LoadingComponent* loading = LoadingComponent::Instance();
        return loading && loading->IsEnterButtonShown();
    }
    // Presses the button as soon as a finger could (scene loads and dialog openings take frames).
    bool WaitForPress(const std::string& name, int frameCap = 600) {
        for (int frame = 0; frame < frameCap; ++frame) {
            if (!engine::PressButton(nullptr, name)) {
                Step();
                return true;
            }
            Step();
        }
        ADD_FAILURE() << "never pressable: " << name << ": "
                      << engine::PressButton(nullptr, name).value_or("");
        return false;
    }
    static PkScene* DuelScene() {
        auto* scene = dynamic_cast<PkScene*>(PkManager::Instance().mScene.Get());
        return scene && scene->mIsInitFinish && scene->GetPlayerData() && scene->GetEnemyData() ? scene
                                                                                                : nullptr;
    }
    static bool IsOpen(const char* dialog) {
        DialogManager* dialogs = DialogManager::Instance();
        return dialogs && dialogs->GetDialog(dialog);
    }
    int64_t mFighter = 0;
    // The first log line of the boot; the save was written before it, with no publisher service.
    size_t mBootLine = 0;
};

TEST_F(WholeDuelTest, AWonDuelFromTheMarketToTheClaimAndBackToTheNextDuelLevel) {
    ASSERT_TRUE(WaitForPress("oneByOne"));
    ASSERT_TRUE(WaitForPress("start"));
    EXPECT_TRUE(RunningManager::Instance()->IsPkFight);
    PkScene* scene = nullptr;
    for (int frame = 0; frame < 600 && !(scene = DuelScene()); ++frame) Step();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(IsOpen(Constant::MarketDialog));
    EXPECT_FALSE(IsOpen(Constant::OneByOneDialog));

    // The fight starts by itself 2 s after the first step; the player strikes in the first fight
    // frame and every 2 s after, the boss first after 1 s.
    PkManager& duel = PkManager::Instance();
    int frame = 0;
    for (; frame < 300 && duel.GetBattleState() == BattleState::BATTLE_START; ++frame) Step();
    EXPECT_NEAR(frame, 120, 2);
    BattleUnitObjectData* player = scene->GetPlayerData();
    BattleUnitObjectData* boss = scene->GetEnemyData();
    ASSERT_TRUE(player && boss && player->mBaseAttackSkill && boss->mBaseAttackSkill);
    EXPECT_GT(player->mBaseAttackSkill->mCooldownTime, 0) << "the player struck in the first fight frame";
    // A strike restarts the cool-down: it rises.
    int bossFirst = -1;
    for (int f = 1, playerNext = -1; f <= 150; ++f) {
        const float bossBefore = boss->mBaseAttackSkill->mCooldownTime;
        const float playerBefore = player->mBaseAttackSkill->mCooldownTime;
        Step();
        if (bossFirst < 0 && boss->mBaseAttackSkill->mCooldownTime > bossBefore) bossFirst = f;
        if (playerNext < 0 && player->mBaseAttackSkill->mCooldownTime > playerBefore) {
            playerNext = f;
            EXPECT_NEAR(playerNext, 120, 2) << "the player's next strike 2 s later";
        }
    }
    EXPECT_NEAR(bossFirst, 60, 2) << "the boss's first strike after 1 s";

    // The end: the result dialog once, on the first frame 2 s of duel time after it, while the
    // loser slides 40 units.
    int end = -1;
    for (int f = 0; f < kWholeDuelFrameCap && end < 0; ++f) {
        Step();
        if (duel.GetBattleState() == BattleState::BATTLE_OVER) end = f;
    }
    ASSERT_GE(end, 0) << "the duel did not end";
    EXPECT_EQ(duel.mBattleResult, 1) << "the strong fighter wins";
    const float slideFrom = boss->Pos().y;
    int dialogFrame = -1;
    for (int f = 1; f <= 180 && dialogFrame < 0; ++f) {
        Step();
        if (IsOpen(Constant::ChapterEndDialog)) dialogFrame = f;
    }
    EXPECT_NEAR(dialogFrame, 120, 2);
    EXPECT_NEAR(std::abs(boss->Pos().y - slideFrom), 40, 1);
    EXPECT_EQ(LogCount("创建界面:Dialog/ChapterEndDialog/ChapterEndDialog.prefab"), 1);

    // The claim grants the level once and goes back to the main scene with the market and the duel
    // entry; the duel flag is down once the duel scene has closed.
    ASSERT_TRUE(WaitForPress("GetReward"));
    EXPECT_EQ(UserModel::Instance().mOneByOneLevelID, kWholeDuelLevel + 1);
    for (int f = 0; f < 600 && engine::World::Instance().GetActiveScene().GetName() != Constant::MainScene;
         ++f)
        Step();
    ASSERT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::MainScene);
    EXPECT_FALSE(RunningManager::Instance()->IsPkFight);
    EXPECT_EQ(PkManager::Instance().mScene.Get(), nullptr);
    Step(60);
    EXPECT_TRUE(IsOpen(Constant::MarketDialog));
    ASSERT_TRUE(IsOpen(Constant::OneByOneDialog));
    const auto* entry =
        dynamic_cast<OneByOneDialog*>(DialogManager::Instance()->GetDialog(Constant::OneByOneDialog));
    ASSERT_TRUE(entry);
    EXPECT_TRUE(entry->mIsPassLevel) << "the boss duel was the last: every level is won";
    EXPECT_EQ(LogCount("创建界面:Dialog/ChapterEndDialog/ChapterEndDialog.prefab"), 1);
    for (size_t i = mBootLine; i < mLog.size(); ++i)
        EXPECT_LT(mLog[i].level, engine::Log::Level::Error) << mLog[i].text;
}

// "Exit" asks first; its OK goes back to the main scene without reporting the duel: no result, the
// duel level unchanged.
TEST_F(WholeDuelTest, ExitAsksAndLeavesWithoutReportingTheDuel) {
    ASSERT_TRUE(WaitForPress("oneByOne"));
    ASSERT_TRUE(WaitForPress("start"));
    for (int frame = 0; frame < 600 && !DuelScene(); ++frame) Step();
    ASSERT_TRUE(DuelScene());
    ASSERT_TRUE(WaitForPress("Exit"));
    Step(30);
    engine::GameObject* pop = engine::World::Instance().Find("UIRoot/Pop");
    ASSERT_TRUE(pop && pop->IsActiveInHierarchy());
    std::vector<engine::Text*> texts;
    pop->GetComponentsInChildren(texts);
    bool asked = false;
    for (const engine::Text* text : texts) asked = asked || text->text == "是否退出战斗？";
    EXPECT_TRUE(asked);
    ASSERT_TRUE(WaitForPress("Pop/Root/Panel/Ok"));
    for (int f = 0; f < 600 && engine::World::Instance().GetActiveScene().GetName() != Constant::MainScene;
         ++f)
        Step();
    ASSERT_EQ(engine::World::Instance().GetActiveScene().GetName(), Constant::MainScene);
    EXPECT_FALSE(RunningManager::Instance()->IsPkFight);
    EXPECT_EQ(UserModel::Instance().mOneByOneLevelID, kWholeDuelLevel);
    EXPECT_EQ(LogCount("创建界面:Dialog/ChapterEndDialog/ChapterEndDialog.prefab"), 0);
}

}  // namespace
