/*
 * Drives the battle manager singleton frame by frame and checks what it decides, keeps and
 * reports. The fixture replaces its dialog and scene-loading outlets with recorders and gives it a
 * fake scene host, so the end of a battle shows up as an entry in a list. Most tests add units,
 * switch the state to fighting and run BattleUpdate. Both camps usually need a living unit,
 * because a fight frame with one camp missing ends the battle at once.
 */
#include "battle/manager/BattleManager.h"

#include <gtest/gtest.h>

#include <functional>

#include "FakeBattleWorld.h"
#include "SkillAssets.h"
#include "battle/skills/BattleSkillsRegistration.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleUnitConfig.h"
#include "engine/core/World.h"
#include "framework/Constant.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "support/EngineTest.h"
#include "tables/StaticDataInterface.h"

namespace {

using Camp = BattleObjectCampType;

// An object that counts its updates and can run something inside them.
class CountingObject : public BattleBaseObjectData {
  public:
    // The count goes up before the callback runs, so a callback that retires this object still
    // leaves the update counted.
    void BattleUpdate(float) override {
        ++updates;
        if (onUpdate) onUpdate();
    }
    int updates = 0;
    std::function<void()> onUpdate;
};

// Shared set-up for the manager tests. The recorders keep a pointer to the fixture, and they
// survive a further Init, which the test that restarts the manager for each case relies on.
class BattleManagerTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BattleSkillsRegistration::Register();
        mHostObject = engine::World::Instance().GetActiveScene().CreateObject("BattleScene");
        mHost = mHostObject->AddComponent<FakeSceneHost>();
        BattleManager& m = Manager();
        m.mOutlets.createDialog = [this](const std::string& dialog, auto parameters) {
            // Copies the parameters, so they can be inspected after the manager has let go of its
            // own.
            mDialogs.emplace_back(dialog, *parameters);
        };
        m.mOutlets.loadScene = [this](const std::string& scene, auto parameters, bool autoHide,
                                      const std::vector<std::string>& preload) {
            mLoads.push_back({scene, std::move(parameters), autoHide, preload});
        };
        m.Init();
        m.mScene = mHost;
    }

    // Looked up on each call instead of being kept as a reference, as one test resets the instance
    // midway.
    static BattleManager& Manager() { return BattleManager::Instance(); }

    // Type, camp and position are filled in before the manager takes ownership. The returned
    // pointer can be read until the next Init, even after the unit has dropped out of the list.
    BattleUnitObjectData* Unit(Camp camp, engine::Vector3 pos = {}) {
        auto unit = std::make_unique<BattleUnitObjectData>();
        unit->Init();
        unit->mBaseType = BattleBaseObjectType::UNIT;
        unit->mCampType = camp;
        unit->SetPos(pos);
        return Manager().AddObject(std::move(unit));
    }
    // Adds a plain record that is no fighting unit, so it takes part in updates and removal
    // without counting for either camp.
    CountingObject* Counter(BattleBaseObjectType type = BattleBaseObjectType::EFFECT) {
        auto object = std::make_unique<CountingObject>();
        object->mBaseType = type;
        return Manager().AddObject(std::move(object));
    }
    // Jumps straight to the running state without firing the battle start event. Until this is
    // called, BattleUpdate stays in formation and neither updates objects nor decides a winner.
    void Fight() { Manager().mBattleState = BattleState::COMMON; }

    // One recorded request to load a scene. The parameters are optional, so a test must check that
    // they are present before it reads them.
    struct Load {
        std::string scene;
        std::optional<BattleManager::SceneParameters> parameters;
        bool autoHideMask;
        std::vector<std::string> preload;
    };
    engine::GameObject* mHostObject = nullptr;
    FakeSceneHost* mHost = nullptr;
    std::vector<std::pair<std::string, std::map<std::string, std::any>>> mDialogs;
    std::vector<Load> mLoads;
};

TEST_F(BattleManagerTest, BothCampsFallingInOneFrameIsAWinRequestedOnce) {
    BattleUnitObjectData* player = Unit(Camp::PLAYER);
    BattleUnitObjectData* enemy = Unit(Camp::ENEMY);
    Fight();
    // With both camps alive a frame changes nothing, which shows that the deaths below are what
    // ends the battle.
    Manager().BattleUpdate(0.1f);
    EXPECT_EQ(Manager().mBattleState, BattleState::COMMON);
    // Both fall between two frames, so the next update finds both camps empty and has to pick a
    // side; it picks the win.
    player->Dead();
    enemy->Dead();
    // Several frames run on purpose: the end is reached in the first, and the rest must not ask
    // for the dialog again.
    for (int i = 0; i < 5; ++i) Manager().BattleUpdate(0.1f);
    EXPECT_EQ(Manager().mBattleState, BattleState::BATTLE_OVER);
    EXPECT_EQ(Manager().mBattleResult, 1);
    EXPECT_TRUE(Manager().mIsGameOver);
    ASSERT_EQ(mDialogs.size(), 1u);
    EXPECT_EQ(mDialogs[0].first, Constant::ChapterEndDialog);
    EXPECT_TRUE(std::any_cast<bool>(mDialogs[0].second.at("isWin")));
}

TEST_F(BattleManagerTest, FirstFightFrameDecidesByTheCampsPresent) {
    struct Case {
        bool player, enemy;
        int result;  // -1: still running
    };
    // A missing enemy camp wins even when the player has nobody either; only enemies without
    // players is a loss. With both present the result stays at -1 and no dialog is requested.
    for (Case c : {Case{false, false, 1}, Case{true, false, 1}, Case{false, true, 0}, Case{true, true, -1}}) {
        Manager().Init();
        mDialogs.clear();
        if (c.player) Unit(Camp::PLAYER);
        if (c.enemy) Unit(Camp::ENEMY);
        // Set by hand so that the result of the case before cannot pass for this one's.
        Manager().mBattleResult = -1;
        Fight();
        Manager().BattleUpdate(0.1f);
        EXPECT_EQ(Manager().mBattleResult, c.result) << c.player << c.enemy;
        EXPECT_EQ(mDialogs.size(), c.result == -1 ? 0u : 1u);
    }
}

TEST_F(BattleManagerTest, TheFightStartIsHeardByEveryActiveUnitOfBothCamps) {
    SkillAssets assets;
    assets.Put("FightStartSkill", R"({"TriggerType": "BattleStart",
        "SkillTemplateConfig": {"class": "SkillConfig_Common", "mNeedTime": 1}})");
    BattleUnitObjectData* player = Unit(Camp::PLAYER);
    BattleUnitObjectData* enemy = Unit(Camp::ENEMY);
    BattleUnitObjectData* gone = Unit(Camp::PLAYER);
    gone->mIsActive = false;
    // The inactive unit gets the skill too, so its empty execution list can only come from being
    // skipped.
    for (BattleUnitObjectData* unit : {player, enemy, gone})
        ASSERT_TRUE(unit->AddSkillById("FightStartSkill", 1));
    // No frame is run afterwards, so the executions counted below were made by the event itself.
    Manager().TriggerBattleStartEvent();
    EXPECT_EQ(player->mBattleExecutionList.size(), 1u);
    EXPECT_EQ(enemy->mBattleExecutionList.size(), 1u);
    EXPECT_TRUE(gone->mBattleExecutionList.empty());
}

TEST_F(BattleManagerTest, InactiveEnemyStillCountsInactivePlayerDoesNot) {
    BattleUnitObjectData* player = Unit(Camp::PLAYER);
    BattleUnitObjectData* enemy = Unit(Camp::ENEMY);
    Unit(Camp::PLAYER);
    // Destroying by key retires a unit but leaves it listed, hence three objects at the end. The
    // count of living enemies still includes the retired one, while the player count drops from 2
    // to 1.
    Manager().DestroyUnitByKey(enemy->mUniqueKey);
    Manager().DestroyUnitByKey(player->mUniqueKey);
    EXPECT_EQ(Manager().GetNotDeadBattleEnemyNum(), 1);
    EXPECT_EQ(Manager().GetNotDeadBattlePlayerNum(), 1);
    Manager().DestroyUnitByKey(999);  // nobody carries it
    EXPECT_EQ(Manager().GetBattleObjectList().size(), 3u);
}

TEST_F(BattleManagerTest, FormationRunsOnlyThePreparationCounter) {
    CountingObject* object = Counter();
    object->mIsActive = false;
    // The object is already inactive, yet three formation frames neither update nor remove it;
    // only the start counter moves.
    for (int i = 0; i < 3; ++i) Manager().BattleUpdate(0.1f);
    EXPECT_EQ(object->updates, 0);
    EXPECT_EQ(Manager().GetBattleObjectList().size(), 1u);  // no removal pass during formation
    EXPECT_EQ(Manager().mBattleStartState, 4);
    // One unit per camp keeps the battle going, so the frame below reaches its removal pass: three
    // objects go in and two remain.
    Unit(Camp::PLAYER);
    Unit(Camp::ENEMY);
    Fight();
    Manager().BattleUpdate(0.1f);
    EXPECT_EQ(Manager().GetBattleObjectList().size(), 2u);
}

TEST_F(BattleManagerTest, AppendedDuringThePassIsUpdatedInItAndRetiredLeaveAtItsEnd) {
    Unit(Camp::PLAYER);
    Unit(Camp::ENEMY);
    CountingObject* child = nullptr;
    CountingObject* parent = Counter();
    // Runs in the middle of the manager's pass, so the list grows while it is being walked. The
    // pass must therefore cope with its storage moving. The check on child keeps a repeated update
    // from adding more.
    parent->onUpdate = [&] {
        if (!child) child = Counter();
        parent->mIsActive = false;
    };
    Fight();
    Manager().BattleUpdate(0.1f);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->updates, 1);
    const auto& list = Manager().GetBattleObjectList();
    // The parent went inactive during its own update but was not erased on the spot; that waits
    // until the pass is over, so the walk does not skip a neighbour.
    EXPECT_EQ(std::count(list.begin(), list.end(), parent), 0);
    EXPECT_EQ(list.back(), child);
    EXPECT_EQ(parent->updates, 1);  // still readable: the manager owns it until the next Init
}

TEST_F(BattleManagerTest, InactivePlayerFlaggedUnitsStayListed) {
    BattleUnitObjectData* hero = Unit(Camp::PLAYER);
    // This flag exempts the unit from removal. The inactive enemy without it is dropped, leaving
    // three of four in their old order with the hero in front.
    hero->mIsPlayer = true;
    hero->mIsActive = false;
    Unit(Camp::PLAYER);
    BattleUnitObjectData* enemy = Unit(Camp::ENEMY);
    enemy->mIsActive = false;
    Unit(Camp::ENEMY);
    Fight();
    Manager().BattleUpdate(0.1f);
    const auto& list = Manager().GetBattleObjectList();
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front(), hero);
}

TEST_F(BattleManagerTest, DroppedRecordStaysReadableThroughALockOn) {
    BattleUnitObjectData* player = Unit(Camp::PLAYER);
    BattleUnitObjectData* enemy = Unit(Camp::ENEMY);
    // Keeps the enemy camp populated, so the battle goes on and the player has someone else to
    // lock on to.
    Unit(Camp::ENEMY);
    player->mCurLockOnTarget = enemy;
    enemy->mIsActive = false;
    Fight();
    Manager().BattleUpdate(0.1f);
    EXPECT_EQ(Manager().GetBattleObjectList().size(), 2u);
    // The AI read the dropped target (ASan: no use after free) and locked on to the other enemy.
    EXPECT_NE(player->mCurLockOnTarget, enemy);
    EXPECT_EQ(enemy->mCampType, Camp::ENEMY);
    EXPECT_TRUE(player->IsHaveLockOnTarget());
}

TEST_F(BattleManagerTest, InitStartsFreshButKeepsSpeedAndAutoFight) {
    Unit(Camp::PLAYER);
    Unit(Camp::ENEMY);
    // Damage adds up per name, 5 + 7 = 12, and an entry with an empty name is ignored.
    Manager().AddDpsParameter("刀", 5);
    Manager().AddDpsParameter("刀", 7);
    Manager().AddDpsParameter("", 9);
    EXPECT_EQ(Manager().mDpsParameters.size(), 1u);
    EXPECT_EQ(Manager().mDpsParameters.at("刀"), 12);
    Manager().mBattleTimeRate = 2;
    Manager().mIsAutoFight = true;
    Manager().mTimeScale = 0.5f;
    Manager().mTotalTime = 3;
    Manager().Init();
    EXPECT_TRUE(Manager().mDpsParameters.empty());
    EXPECT_EQ(Manager().mTotalTime, 0);
    // The clock is the battle rate times the time scale. Init drops the 0.5 but keeps the rate, so
    // 2 comes back and not 1.
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 2);
    EXPECT_TRUE(Manager().mIsAutoFight);
    EXPECT_EQ(Manager().mBattleState, BattleState::BATTLE_START);
    // Unit keys start again at 1 after Init, so a key remembered from an earlier battle may name a
    // different unit.
    EXPECT_EQ(Unit(Camp::PLAYER)->mUniqueKey, 1);
    EXPECT_EQ(Unit(Camp::ENEMY)->mUniqueKey, 2);
    EXPECT_EQ(BattleWorld::Bound(BattleWorld::Slot::Chapter), &Manager());
}

TEST_F(BattleManagerTest, PauseTwiceThenResumeRestoresTheClock) {
    Manager().mBattleTimeRate = 2;
    Manager().mIsNeedResume = true;
    // The first pause leaves the resume flag as it was; pausing while already paused clears it.
    Manager().Pause();
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 0);
    EXPECT_TRUE(Manager().mIsNeedResume);
    Manager().Pause();
    EXPECT_FALSE(Manager().mIsNeedResume);
    Manager().Resume();
    EXPECT_FALSE(Manager().mIsPause);
    EXPECT_FLOAT_EQ(Manager().TimeScale(), 2);
}

TEST_F(BattleManagerTest, DrawDepthByKindAndLayer) {
    using Layer = BattleObjectHierarchyType;
    using Kind = BattleBaseObjectType;
    struct Case {
        Kind kind;
        Layer layer;
        float z;
    };
    // Depth is y / 1000 plus an offset for kind and layer, so at equal offsets a larger y gives a
    // larger z. For y = 3 a unit gets 0.003 - 5 = -4.997 whatever its layer. A result of 42 means
    // the starting z was left alone.
    const Case cases[] = {
        {Kind::UNIT, Layer::TOP_LAYER, 3.0f / 1000 - 5},
        {Kind::BULLET, Layer::BOTTOM_LAYER, 3.0f / 1000},
        {Kind::BULLET, Layer::COMMON_UNIT, 3.0f / 1000 - 5},
        {Kind::BULLET, Layer::DEFAULT, 3.0f / 1000 - 20},
        {Kind::BULLET, Layer::TOP_LAYER, 3.0f / 1000 - 20},
        {Kind::EFFECT, Layer::DEFAULT, 3.0f / 1000 - 22},
        {Kind::EFFECT, Layer::COMMON_UNIT, 3.0f / 1000 - 5},
        {Kind::EFFECT, Layer::BOTTOM_LAYER, 3.0f / 1000},
        {Kind::EFFECT, Layer::TOP_LAYER, 42},
        {Kind::ORNAMENT, Layer::DEFAULT, 42},
    };
    // Objects are added in table order, which lets the check below match list positions to cases
    // by index.
    for (const Case& c : cases) {
        // Every record of kind UNIT is a fighting unit; the others need no more than the base record.
        BattleBaseObjectData* object =
            c.kind == Kind::UNIT ? static_cast<BattleBaseObjectData*>(Unit(Camp::PLAYER)) : Counter(c.kind);
        object->mBattleObjectHierarchyType = c.layer;
        object->SetPos({0, 3, 42});
    }
    Manager().BattleHierarchyUpdate(0);
    const auto& list = Manager().GetBattleObjectList();
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_FLOAT_EQ(list[i]->mPos.z, cases[i].z) << i;
    EXPECT_NEAR(3.0f / 1000 - 5, -4.997f, 1e-6);
}

TEST_F(BattleManagerTest, GridMarksEveryActiveUnitsCells) {
    BattleUnitObjectData* walker = Unit(Camp::PLAYER, {1, 1, 0});
    // A unit in the middle of a step occupies two cells, the one it stands on and the one it is
    // heading for, so both must be blocked for others.
    walker->mIsFinishRoadMove = false;
    walker->mCurRoadMoveTarget = {1.5f, 1, 0};
    BattleUnitObjectData* gone = Unit(Camp::ENEMY, {-2, -2, 0});
    gone->mIsActive = false;
    Manager().UpdateMapMsg(0);
    const MapMsg& map = Manager().mMapMsg;
    EXPECT_EQ(map.GetMapNodeSign(walker->GetCurMapNodePos()), MapSign::BAN);
    EXPECT_EQ(map.GetMapNodeSign(walker->GetTarMapNodePos()), MapSign::BAN);
    EXPECT_EQ(map.GetMapNodeSign(gone->GetCurMapNodePos()), MapSign::FREE);
    // A road is found although the walker's own cell is blocked, so a blocked starting cell does
    // not prevent the search.
    EXPECT_FALSE(Manager().GetMapRoad(walker->GetCurMapNodePos(), gone->GetCurMapNodePos()).empty());
}

TEST_F(BattleManagerTest, EndOfBattleTakesDragHandlersOutOfFightAndReportsTheSetUp) {
    BattleUnitObjectData* player = Unit(Camp::PLAYER);
    engine::GameObject* obj = mHostObject->CreateChild("Unit");
    auto* config = obj->AddComponent<BattleUnitConfig>();
    engine::GameObject* dragObject = obj->CreateChild("Drag");
    auto* drag = dragObject->AddComponent<CustomBehaviour>();
    config->mBattlePositionControllComponent = engine::Handle<engine::Component>(drag);
    BattleBaseObjectUnit view;
    // Ties the record to its scene object; through this link the manager gets from the unit to the
    // drag component in the config.
    view.Init(player, obj, 0);
    BattleChapterData setUp;
    // These values differ from the 0 and Level reported when no set-up exists, so a default cannot
    // slip through.
    setUp.chapterID = 12;
    setUp.battleType = BattleType::Occupy;
    mHost->mSetUp = setUp;
    UserModel::Instance().mMyMantisInfos[77].uid = 77;
    // Only the player's camp has a unit, so the first fight frame ends in a win.
    Fight();
    Manager().BattleUpdate(0.1f);
    ASSERT_EQ(mHost->mFighting.size(), 1u);
    EXPECT_EQ(mHost->mFighting[0].first, drag);
    EXPECT_FALSE(mHost->mFighting[0].second);
    ASSERT_EQ(mDialogs.size(), 1u);
    const auto& p = mDialogs[0].second;
    EXPECT_TRUE(std::any_cast<bool>(p.at("isWin")));
    EXPECT_EQ(std::any_cast<int64_t>(p.at("mantisUid")), 77);
    EXPECT_EQ(std::any_cast<int>(p.at("chapterID")), 12);
    EXPECT_EQ(std::any_cast<BattleType>(p.at("battleType")), BattleType::Occupy);
}

TEST_F(BattleManagerTest, EndOfBattleWithoutSetUpOrMantisUsesTheAbsentValues) {
    // With no set-up and no owned mantis the dialog still opens, carrying -1, 0 and Level, and a
    // line is logged.
    mHost->mSetUp.reset();
    UserModel::Instance().mMyMantisInfos.clear();
    Unit(Camp::PLAYER);
    Fight();
    Manager().BattleUpdate(0.1f);
    ASSERT_EQ(mDialogs.size(), 1u);
    const auto& p = mDialogs[0].second;
    EXPECT_EQ(std::any_cast<int64_t>(p.at("mantisUid")), -1);
    EXPECT_EQ(std::any_cast<int>(p.at("chapterID")), 0);
    EXPECT_EQ(std::any_cast<BattleType>(p.at("battleType")), BattleType::Level);
    EXPECT_TRUE(LogContains("战斗结束时没有战斗数据"));
}

TEST_F(BattleManagerTest, OpenBattleSceneLoadsTheSceneWithItsPreloadList) {
    auto talent = [](const std::string& id, const std::string& skill) {
        Static_Talent_t row;
        row.ID = id;
        row.SkillConfig = skill;
        StaticDataInterface::Talent.mDatas.insert_or_assign(id, row);
    };
    // An empty SkillConfig and "0" both mean no skill and add nothing. T1 and T4 name the same
    // skill and each adds its path, so duplicates are kept: 11 fixed entries + 2 = 13.
    talent("T1", "XuanFeng");
    talent("T2", "");
    talent("T3", "0");
    talent("T4", "XuanFeng");
    auto* running = mHostObject->CreateChild("Running")->AddComponent<RunningManager>();
    // Set beforehand to show that opening a chapter battle leaves duel mode.
    running->IsPkFight = true;
    BattleChapterData setUp;
    setUp.chapterID = 3;
    Manager().OpenBattleScene(setUp);
    EXPECT_FALSE(running->IsPkFight);
    ASSERT_EQ(mLoads.size(), 1u);
    const Load& load = mLoads[0];
    EXPECT_EQ(load.scene, "BattleScene");
    EXPECT_FALSE(load.autoHideMask);
    ASSERT_TRUE(load.parameters);
    EXPECT_EQ(load.parameters->size(), 1u);
    EXPECT_EQ(std::any_cast<BattleChapterData>(load.parameters->at("battleData")).chapterID, 3);
    ASSERT_EQ(load.preload.size(), 13u);
    EXPECT_EQ(load.preload[0], "Common/Data/Skill/Skill_NormalAttack.asset");
    EXPECT_EQ(load.preload[10], "Common/Data/Skill/Skill_SuperSkill1.asset");
    EXPECT_EQ(load.preload[11], "Common/Data/Skill/Skill_XuanFeng.asset");
    EXPECT_EQ(load.preload[12], "Common/Data/Skill/Skill_XuanFeng.asset");
}

TEST_F(BattleManagerTest, FreezeAndKillOperationsByCampAndKey) {
    BattleUnitObjectData* player = Unit(Camp::PLAYER);
    BattleUnitObjectData* enemy = Unit(Camp::ENEMY);
    CountingObject* bullet = Counter(BattleBaseObjectType::BULLET);
    bullet->mCampType = Camp::PLAYER;
    Manager().SetAllUnitEnterStaticStateExceptPlayer();
    EXPECT_FALSE(player->mIsStatic);
    EXPECT_TRUE(enemy->mIsStatic);
    EXPECT_TRUE(bullet->mIsStatic);  // only player units are spared
    // Cleared between the steps so that each freeze is judged on its own.
    Manager().SetAllUnitCancelStaticState();
    // The camp variant goes by camp alone here: the player's unit and bullet both freeze, and the
    // enemy stays free.
    Manager().SetTargetCampUnitEnterStaticStateExceptPlayer(Camp::PLAYER);
    EXPECT_TRUE(player->mIsStatic);
    EXPECT_TRUE(bullet->mIsStatic);
    EXPECT_FALSE(enemy->mIsStatic);
    Manager().SetTargetCampUnitCancelStaticState(Camp::PLAYER);
    Manager().SetAllUnitEnterStaticExceptTarget(enemy);
    EXPECT_TRUE(player->mIsStatic);
    EXPECT_FALSE(enemy->mIsStatic);
    Manager().KillAllEnemy();
    EXPECT_TRUE(enemy->mIsDead);
    EXPECT_FALSE(player->mIsDead);
    // The outcome can be asked for directly after the kill, with no frame in between.
    EXPECT_EQ(Manager().CheckBattleOver(), 1);
}

TEST_F(BattleManagerTest, BeforeInitTheFrameStepDoesNothing) {
    BattleManager::ResetInstance();
    BattleManager& fresh = Manager();
    EXPECT_EQ(fresh.mBattleState, BattleState::COMMON);
    EXPECT_EQ(fresh.mBattleResult, -1);
    EXPECT_EQ(fresh.mTreasureMoney, 20);
    // The state is already COMMON and there are no units, which after Init would be an instant
    // win. That nothing happens shows the step waits for Init and not for the state.
    fresh.BattleUpdate(1);
    EXPECT_EQ(fresh.mBattleState, BattleState::COMMON);
}

}  // namespace
