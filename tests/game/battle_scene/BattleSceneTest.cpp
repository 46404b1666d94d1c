/*
 * Runs the battle scene inside the demonstration battle and checks set-up, pausing, camera
 * movement, fight start, the boss bar, the test buttons and a whole fight. The fixture opens the
 * demonstration, then replaces the battle manager's dialog and scene-loading outlets with
 * recorders, so a test reads what was requested instead of watching a screen open. Tests act
 * through the scene's own entry points, such as OnClick, StartFight and BattleUpdate, and use Step
 * where frames have to pass. A second fixture builds on the first to check the mark on the
 * "Formation" button against saved line-ups.
 */
#include "battle/scenes/BattleScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "battle/demo/BattleDemo.h"
#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/manager/BattleManager.h"
#include "battle/scenes/BattleConfigData.h"
#include "battle/scenes/BattleSuperSkillComponent.h"
#include "battle/scenes/ButtonFormationCtr.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/ObjectPoolData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/GameSettings.h"
#include "framework/MessageManager.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "support/DemoBattle.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

// The demonstration's battle on the shipped scene template, set up and waiting for "Fight".
class BattleSceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        OpenDemo();
    }
    // May be called again inside a test to get a fresh battle: both records are emptied and mScene
    // is read again, because the earlier pointers belong to the battle before. A failed ASSERT
    // leaves only this function, not the test that called it.
    void OpenDemo(int level = BattleDemo::kDemoLevel) {
        mDialogs.clear();
        mScenes.clear();
        mDemo = testing_support::SetUpDemoBattle(level, 7, [this] { Step(1); });
        ASSERT_NE(mDemo, nullptr);
        mScene = BattleScene::Instance();
        ASSERT_NE(mScene, nullptr);
        // Installed after the set-up, so mDialogs holds only requests made from here on. A request
        // without parameters is stored with an empty map, which lets tests look up keys without a
        // null check.
        BattleManager::Instance().mOutlets.createDialog = [this](const std::string& path,
                                                                 const auto& parameters) {
            mDialogs.push_back({path, parameters ? *parameters : std::map<std::string, std::any>{}});
        };
        BattleManager::Instance().mOutlets.loadScene = [this](const std::string& scene, auto parameters, bool,
                                                              const std::vector<std::string>&) {
            mScenes.push_back({scene, parameters ? *parameters : std::map<std::string, std::any>{}});
        };
    }

    std::vector<BattleUnitObjectData*> Units(BattleObjectCampType camp) const {
        return BattleManager::Instance().GetAppointCampUnitList(camp);
    }
    // Effects share one list with the fighters, so they are told apart by their dynamic type.
    // Tests compare the count before and after an action rather than rely on a fixed number.
    int EffectViews() const {
        int count = 0;
        for (const auto& view : mScene->GetBattleUnitList())
            if (dynamic_cast<const BattleEffectObjectUnit*>(view.get())) ++count;
        return count;
    }
    // Empty slots in the button list are skipped; a button counts only while it is assigned to a
    // unit.
    int UsedAceButtons() const {
        int used = 0;
        for (const auto& button : mScene->mBattleSuperSkillComponentList)
            if (button && button->mIsUse) ++used;
        return used;
    }
    // Gives the first n player units an ace skill (the first unit's, when none has one).
    void GiveAces(size_t n) {
        std::vector<BattleUnitObjectData*> players = Units(BattleObjectCampType::PLAYER);
        BattleSkillData* ace = nullptr;
        // The loop runs to the end, so the last player unit with an ace supplies it. Every unit
        // chosen below then points at this same skill data.
        for (BattleUnitObjectData* unit : players)
            if (unit->mAceSkill) ace = unit->mAceSkill;
        ASSERT_NE(ace, nullptr) << "the demonstration's hero has an ace";
        while (players.size() < n) players.push_back(BattleManager::Instance().CreatePlayerData());
        // Units past the first n lose their ace, which makes the number of aces exactly n. All of
        // them are made active, including the records just created.
        for (size_t i = 0; i < players.size(); ++i) {
            players[i]->mAceSkill = i < n ? ace : nullptr;
            players[i]->mIsActive = true;
        }
    }

    BattleDemo* mDemo = nullptr;
    BattleScene* mScene = nullptr;
    std::vector<testing_support::DialogRequest> mDialogs;
    std::vector<testing_support::DialogRequest> mScenes;
};

TEST_F(BattleSceneTest, TheSetUpSpawnsEveryFighterOnItsGridWithItsViewAndPreFillsThePool) {
    const BattleChapterData* setUp = mScene->GetCurBattleChapterData();
    ASSERT_NE(setUp, nullptr);
    size_t placed = 0;
    // A mantis with a negative px or py stands on no cell, so no unit is expected for it: one at
    // (-1, 0) is left out, one at (0, 0) counts.
    for (const BattleMantisInfo& info : *setUp->myMantisInfos)
        if (info.px >= 0 && info.py >= 0) ++placed;
    EXPECT_EQ(Units(BattleObjectCampType::PLAYER).size(), placed);
    EXPECT_EQ(Units(BattleObjectCampType::ENEMY).size(), setUp->enemyMantisInfos->size());
    for (auto camp : {BattleObjectCampType::PLAYER, BattleObjectCampType::ENEMY})
        for (BattleUnitObjectData* unit : Units(camp)) {
            ASSERT_NE(unit->mBattleBaseObjectUnit, nullptr);
            // The expected point is worked out from the unit's own grid coordinates, so this ties
            // the record, its cell and its place in the world together. Only x is compared.
            const engine::Vector3 cell =
                mScene->GetFormationWorldPos(camp, unit->mBattleMantisInfo->px, unit->mBattleMantisInfo->py);
            EXPECT_NEAR(unit->mPos.x, cell.x, 1e-4f);
        }
    // The shipped configuration: the ground slam's base distance and the pre-filled numbers.
    ASSERT_NE(BattleConfigData::Instance(), nullptr);
    EXPECT_GT(BattleConfigData::Instance()->mLineDisAdditionBaseDis, 0);
    EXPECT_EQ(BattleManager::Instance().GetLineDisAdditionBaseDis(),
              BattleConfigData::Instance()->mLineDisAdditionBaseDis);
    int numbers = 0;
    // No damage has been shown yet, so all entries under this key come from the pre-filling.
    for (const auto& entry : mScene->GetObjectPool()->Entries())
        if (entry->mKey == "DamageNum") ++numbers;
    EXPECT_EQ(numbers, 20);
    // Pre-filled entries never reach unit views: those fetch by path.
    for (const auto& view : mScene->GetBattleUnitList()) {
        // A view need not come from the pool; those without a pool entry have no key to check.
        if (!view->mObjectPoolData) continue;
        EXPECT_TRUE(view->mObjectPoolData->mKey.starts_with(BattleScene::kUnitFolder))
            << view->mObjectPoolData->mKey;
    }
    // Markers and boundaries.
    EXPECT_EQ(mScene->mMapNodeObjectList.size(), 80u);
    // The markers are a list of lists. A set last element of the last inner list shows that
    // filling reached the very end.
    EXPECT_TRUE(mScene->mMapNodeObjectList.back().back());
    EXPECT_FALSE(mScene->mMapNodeGroup->IsActiveInHierarchy());
    EXPECT_EQ(mScene->GetBattleLeftBoundary(), -6.5f);
    EXPECT_EQ(mScene->GetBattleRightBoundary(), 6.5f);
    EXPECT_EQ(mScene->GetBattleUpBoundary(), 13.0f);
    EXPECT_EQ(mScene->GetBattleDownBoundary(), -13.0f);
}

// Pausing stops battle time but not the scene's work on its views, so a view flagged during a
// pause must still go.
TEST_F(BattleSceneTest, APausedFrameStillStepsTheViewsAndRemovesFlaggedOnes) {
    BattleManager& manager = BattleManager::Instance();
    manager.Pause();
    const size_t before = mScene->GetBattleUnitList().size();
    ASSERT_GT(before, 0u);
    // The flag only marks the view. The list shrinks in the next frame, which is why the size is
    // read after Step.
    mScene->GetBattleUnitList().back()->NeedDestroy(true);
    const float total = manager.mTotalTime;
    Step(1);
    EXPECT_EQ(mScene->GetBattleUnitList().size(), before - 1);
    // Exact equality is right here: a paused frame must add nothing at all, not merely very
    // little.
    EXPECT_EQ(manager.mTotalTime, total) << "a paused clock adds no battle time";
    manager.Resume();
    Step(1);
    EXPECT_GT(manager.mTotalTime, total);
}

// Camera and zoom move by battle time: at double speed twice as far per real second.
TEST_F(BattleSceneTest, CameraAndZoomMoveTwiceAsFastAtDoubleSpeed) {
    BattleManager& manager = BattleManager::Instance();
    // Both runs start from the same camera position and zoom, so the rate is the only difference
    // between them. It returns the distance moved down and the drop in zoom, both as positive
    // numbers.
    const auto moved = [&](float rate) {
        manager.mBattleTimeRate = rate;
        mScene->mBattleCameraPos = {0, 0, BattleScene::kCameraZ};
        // The targets are far off on purpose. At double speed the camera covers about 4 of 100
        // units and the zoom 0.24 of 10, so neither arrives early and cuts the measured distance
        // short.
        mScene->mBattleTargetCameraPos = {0, -100, BattleScene::kCameraZ};
        mScene->ChangeCameraScaleSizeWithoutAnim(12);
        mScene->ChangeCameraScaleSize(2);
        // Calls the update directly with scaled time in place of a Step, so the amount of battle
        // time is known: 0.01 s at rate 1 and 0.02 s at rate 2.
        mScene->BattleUpdate(0.01f * manager.TimeScale());
        return std::pair{-mScene->mBattleCameraPos.y, 12 - mScene->mCurCameraOrthographicSize};
    };
    const auto [move1, zoom1] = moved(1);
    const auto [move2, zoom2] = moved(2);
    // 2 units in 0.01 s is 200 units per battle second; the zoom's 0.12 below is 12 per battle
    // second.
    EXPECT_NEAR(move1, 2.0f, 1e-4f);
    EXPECT_NEAR(move2, 2 * move1, 1e-4f);
    EXPECT_NEAR(zoom1, 0.12f, 1e-4f);
    EXPECT_NEAR(zoom2, 2 * zoom1, 1e-4f);
    // The computed position must also reach the camera object, not just the scene's own field.
    EXPECT_EQ(mScene->mBattleCamera->GetTransform().localPosition.y, mScene->mBattleCameraPos.y);
}

TEST_F(BattleSceneTest, TheFightStartsOnceWhateverPressesItAgain) {
    BattleManager& manager = BattleManager::Instance();
    // Taken before the start, so the banner shows up as a difference of exactly one.
    const int effects = EffectViews();
    mScene->StartFight();
    EXPECT_EQ(manager.GetBattleState(), BattleState::COMMON);
    EXPECT_FALSE(mScene->mPositionRoot->IsActiveInHierarchy());
    EXPECT_FALSE(mScene->mPrewarObject->IsActiveInHierarchy());
    EXPECT_TRUE(mScene->mBattleSpeedBaseObject->IsActiveInHierarchy());
    EXPECT_EQ(EffectViews(), effects + 1) << "the FightStart banner";
    // Read after the first start, so a second start that handed out buttons again would change the
    // count.
    const int aces = UsedAceButtons();
    // Both ways in are tried, the direct call and the button, since either could spawn a second
    // banner.
    mScene->StartFight();
    mScene->OnClick("Fight");
    EXPECT_EQ(EffectViews(), effects + 1);
    EXPECT_EQ(UsedAceButtons(), aces);
    // "Formation" is ignored once the fight runs.
    mScene->OnClick("Formation");
    EXPECT_TRUE(mDialogs.empty());
}

// A unit whose view went during the formation (removed from the line-up) is skipped by the fight
// start's walks over every record, active or not.
TEST_F(BattleSceneTest, TheFightStartSkipsRecordsWhoseViewsAreGone) {
    BattleUnitObjectData* gone = Units(BattleObjectCampType::PLAYER).front();
    // The order matters: the flag takes effect in the Step below, which removes the view and
    // clears the record's pointer. The record itself stays with the manager, now inactive and
    // without a view, and that is the state the fight start has to cope with.
    gone->mBattleBaseObjectUnit->NeedDestroy(true);
    gone->mIsActive = false;
    Step(1);
    ASSERT_EQ(gone->mBattleBaseObjectUnit, nullptr);
    mScene->StartFight();
    EXPECT_EQ(BattleManager::Instance().GetBattleState(), BattleState::COMMON);
    // A few frames of fighting show that the updates after the start also get along with such a
    // record.
    Step(5);
}

// Buttons stand 200 apart around x = 0, so button k of n sits at (k - (n - 1) / 2) * 200. For n =
// 3 that gives -200, 0 and 200; a single button sits at 0.
TEST_F(BattleSceneTest, AceButtonsAreCentredAndSurplusAceUnitsGetNone) {
    struct Case {
        size_t aces;
        std::vector<float> xs;
    };
    const Case cases[] = {{1, {0}}, {3, {-200, 0, 200}}};
    for (const Case& c : cases) {
        // A fight starts only once per battle, so each case needs a new one.
        OpenDemo();
        GiveAces(c.aces);
        mScene->StartFight();
        ASSERT_EQ(UsedAceButtons(), static_cast<int>(c.aces));
        for (size_t k = 0; k < c.xs.size(); ++k)
            EXPECT_EQ(
                mScene->mBattleSuperSkillComponentList[k]->GetGameObject()->GetTransform().localPosition.x,
                c.xs[k]);
    }
    OpenDemo();
    // One more ace than there are buttons: ten are used and the eleventh unit goes without,
    // reported by one log line.
    GiveAces(11);
    // Emptied first, so the one message counted below must come from this start.
    mLog.clear();
    mScene->StartFight();
    EXPECT_EQ(UsedAceButtons(), 10);
    EXPECT_EQ(LogCount("大招按钮不足"), 1);
    Step(2);
}

TEST_F(BattleSceneTest, TheBossBarNeverDividesByZero) {
    OpenDemo(10);  // a level with a boss
    BattleManager& manager = BattleManager::Instance();
    ASSERT_NE(manager.mBossData, nullptr);
    mScene->StartFight();
    // With both values at 0 the fill would be 0 / 0, which is not a number; the bar has to show
    // empty instead.
    manager.mBossData->SetAttribute(AttributeType::MaxHp, 0);
    manager.mBossData->SetAttribute(AttributeType::Hp, 0);
    mScene->UpdateBossData(0.1f);
    EXPECT_EQ(mScene->mImageBossHpValue1->GetFillAmount(), 0);
    EXPECT_EQ(mScene->mImageBossHpValue2->GetFillAmount(), 0);
    manager.mBossData->SetAttribute(AttributeType::MaxHp, 100);
    manager.mBossData->SetAttribute(AttributeType::Hp, 50);
    // The time the bar takes to catch up is a second possible divisor. At 0 the painted value must
    // reach 50 in this single update.
    mScene->mChangeHpValueNeedTime = 0;
    mScene->UpdateBossData(0.1f);
    EXPECT_EQ(mScene->mCurPaintBossHpValue, 50) << "a bar time of 0 jumps to the current value";
    EXPECT_FALSE(std::isnan(mScene->mImageBossHpValue1->GetFillAmount()));
}

TEST_F(BattleSceneTest, SkipWithoutAMantisAndResetPassTheirParameters) {
    // With no mantis owned there is no uid to pass on, and the dialog gets -1 instead.
    UserModel::Instance().mMyMantisInfos.clear();
    // The same click is tried with the flag off and then on, so the flag alone decides whether
    // "Skip" does anything.
    GameSettings::Instance().GM_TOOL_ENBALE = false;
    mScene->OnClick("Skip");
    EXPECT_TRUE(mDialogs.empty()) << "a test button without the test tools";
    GameSettings::Instance().GM_TOOL_ENBALE = true;
    mScene->OnClick("Skip");
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0].path, Constant::ChapterEndDialog);
    // any_cast needs the exact stored type: a uid stored as a plain int would throw here, so this
    // also fixes the type that the dialog receives.
    EXPECT_EQ(std::any_cast<int64_t>(mDialogs[0].parameters.at("mantisUid")), -1);
    EXPECT_TRUE(std::any_cast<bool>(mDialogs[0].parameters.at("isWin")));
    mScene->OnClick("Reset");
    ASSERT_EQ(mScenes.size(), 1u);
    EXPECT_EQ(mScenes[0].path, Constant::BattleScene);
    // "Reset" loads the battle scene again and hands over the chapter data itself, so the new
    // battle is set up from the same chapter.
    const auto& again = std::any_cast<const BattleChapterData&>(mScenes[0].parameters.at("battleData"));
    EXPECT_EQ(again.chapterID, mScene->GetCurBattleChapterData()->chapterID);
}

// A whole chapter battle through the real scene: one result request, the same on the same seed.
TEST_F(BattleSceneTest, AWholeBattleEndsWithOneResultRequestTheSameOnTheSameSeed) {
    // Each call builds a complete new battle with the same level and seed, so two calls can be
    // compared with each other.
    const auto fight = [this] {
        std::vector<testing_support::DialogRequest> requests;
        BattleDemo* demo = testing_support::SetUpDemoBattle(BattleDemo::kDemoLevel, 7, [this] { Step(1); });
        if (!demo) return std::pair{BattleReport{}, requests};
        const BattleReport report = testing_support::FightDemoBattle(
            *demo, 3600, [this] { Step(1); }, nullptr, &requests);
        return std::pair{report, requests};
    };
    const auto [report, requests] = fight();
    ASSERT_TRUE(report.isOver) << report.Text();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, Constant::ChapterEndDialog);
    // Only the presence of these keys is checked, because their values depend on how the fight
    // went.
    for (const char* key : {"isWin", "mantisUid", "chapterID", "battleType"})
        EXPECT_TRUE(requests[0].parameters.contains(key)) << key;
    // Comparing the report's whole text catches a difference in anything the report prints, not
    // only in who won.
    EXPECT_EQ(fight().first.Text(), report.Text());
}

}  // namespace

namespace {

// The formation mark on the shipped screen: evaluated from the saved line-up against the best one.
class FormationMarkTest : public BattleSceneTest {
  protected:
    // Looks the button up under the object that is shown before the fight, and gives null if the
    // button or its component is not there.
    ButtonFormationCtr* Mark() const {
        engine::GameObject* button = mScene->mPrewarObject->Find("Formation");
        return button ? button->GetComponent<ButtonFormationCtr>() : nullptr;
    }
    // The saved line-up holds exactly these uids.
    static void LineUp(const std::vector<int64_t>& uids) {
        auto& lineUp = UserModel::Instance().mBattleMantisPostions;
        lineUp.clear();
        int cell = 0;
        // Fills the grid row by row, six to a row. Values in braces are evaluated from left to
        // right, so both coordinates use the same cell number before it goes up: number 7 gives x
        // = 1, y = 1.
        for (const int64_t uid : uids) lineUp.push_back({cell % 6, cell++ / 6, uid});
    }
    // Asks about the whole hierarchy, so a mark under a hidden parent counts as not shown.
    bool Shown() const { return Mark()->mRemainObj->IsActiveInHierarchy(); }
};

TEST_F(FormationMarkTest, TheMarkShowsWhileTheLineUpIsNotTheBest) {
    ButtonFormationCtr* mark = Mark();
    ASSERT_NE(mark, nullptr);
    // The expected best line-up comes from the mark's own two lists, mantises first and heroes
    // after them. The cases below rely on that order when they change element 0.
    const std::vector<int64_t> mantises = mark->GetCanOnBattleMantis();
    const std::vector<int64_t> heroes = mark->GetCanOnBattle();
    ASSERT_GE(mantises.size(), 2u);
    std::vector<int64_t> best = mantises;
    best.insert(best.end(), heroes.begin(), heroes.end());
    // Becomes some owned uid outside the best mantises, or stays 0 when there is none, and then
    // the swap case is left out.
    int64_t weaker = 0;
    for (const auto& [uid, info] : UserModel::Instance().mMyMantisInfos)
        if (std::find(mantises.begin(), mantises.end(), uid) == mantises.end()) weaker = uid;

    struct Case {
        const char* what;
        std::vector<int64_t> lineUp;
        bool shown;
    };
    std::vector<Case> cases = {{"the best line-up", best, false},
                               {"one fewer mantis", {best.begin() + 1, best.end()}, true}};
    if (weaker != 0) {
        std::vector<int64_t> swapped = best;
        swapped[0] = weaker;
        cases.push_back({"a mantis not among the best", swapped, true});
    }
    for (const Case& c : cases) {
        LineUp(c.lineUp);
        // The saved line-up was changed behind the mark's back, so Init is called to judge it
        // again.
        mark->Init();
        EXPECT_EQ(Shown(), c.shown) << c.what;
    }
    // A restricted career leaves the best list, so placing it shows the mark.
    LineUp(best);
    const Static_MantisType_t* type = StaticDataInterface::MantisType.GetMantisType(
        UserModel::Instance().mMyMantisInfos.find(best[0])->second.ID);
    // A restriction is written as the career plus 100, so career 3 would be barred by 103. Using
    // the career of best[0] makes sure that the line-up just saved contains a barred mantis.
    mark->mRestrictionTypes = {type->CareerTendency + 100};
    mark->Init();
    EXPECT_TRUE(Shown());
    // The line-up panel's close only hides it.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_REMAIN_BATTLESCNE);
    EXPECT_FALSE(Shown());
}

}  // namespace
