#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/demo/BattleReport.h"
#include "battle/units/BattleSceneHost.h"
#include "engine/core/Handle.h"
#include "model/BattleChapterData.h"
#include "tables/TableTypes.h"

class BattleBaseObjectUnit;
class BattleObjectPool;
class BattleUnitObjectData;

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// A demonstration scene: a shipped level's line-ups (the player's of every career and a hero, under
// auto fight so the hero casts its ace) stand on two formation grids, one unit of each side hurt so
// its hp bar shows, then fight to the end; the result is logged. It starts the way the start sequence would
// (kept managers, tables, a new-game model, the battle's skill assets preloaded), binds the chapter battle
// manager to itself and drives it every frame.
class BattleDemo : public BattleSceneHost {
  public:
    static constexpr const char* kSceneName = "BattleDemo";
    static constexpr int kDemoLevel = 10;
    // Owned mantises of each career (warrior, guard, shooter) in the line-up.
    static constexpr int kMantisesPerCareer = 2;
    // Formation grid: cell spacing and the distance of the first row from the middle line.
    static constexpr float kCellWidth = 1.6f;
    static constexpr float kCellHeight = 1.5f;
    static constexpr float kFirstRowY = 2.2f;
    static constexpr float kCameraSize = 9;
    // Battle seconds the line-ups stand before the fight begins.
    static constexpr float kLineUpSeconds = 2;
    // The hero in the player's line-up.
    static constexpr const char* kDemoHero = "H1001";

    // A line-up fought instead of the demonstration's own: owned mantises, each the first species of
    // its career holding its talents at talentLevel, then the heroes.
    struct LineUpMantis {
        MantisCareerType career = MantisCareerType::Warrior;
        std::vector<std::string> talents;
    };
    struct LineUp {
        std::vector<LineUpMantis> mantises;
        int talentLevel = 1;
        std::vector<std::string> heroes;
        // Above 0: the level's enemies repeated in order to this many, each laid on the next cell.
        int enemyCount = 0;
    };

    static void Build(engine::Scene& scene);
    // The level (main-line or occupy-land id) the next demonstration fights; replays choose theirs.
    static int& DemoLevel();
    // The line-up of the next demonstration; none: the demonstration's own.
    static std::optional<LineUp>& ChosenLineUp();
    // Every talent of the table with a skill, one to a mantis (a mantis of the lowest quality fights
    // with one talent), and one hero for each ace skill. Talents fired by being hurt go to guards,
    // who hold the front; the others to shooters, who attack from behind all fight long.
    static LineUp TalentLineUp();

    void Start() override;
    void Update() override;

    const BattleChapterData* GetCurBattleChapterData() const override;
    engine::GameObject* GetBattleRootObject() const override { return mBattleRoot.Get(); }
    BattleObjectPool* GetObjectPool() override { return mPool.get(); }
    engine::Vector3 GetFormationWorldPos(BattleObjectCampType camp, int px, int py) const override;
    bool IsPlayerFormationCellOpen(int px, int py) const override;
    float GetBattleLeftBoundary() const override { return -kCellWidth * 3; }
    float GetBattleRightBoundary() const override { return kCellWidth * 3; }
    float GetBattleDownBoundary() const override { return -kCameraSize; }
    float GetBattleUpBoundary() const override { return kCameraSize; }
    void AddEnemyUnitByData(BattleUnitObjectData* unit) override;
    void SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) override;

    // The battle's outcome so far, frames counted from the start of the fight.
    BattleReport Report() const;
    // The battle is over and its result logged.
    bool IsResultLogged() const { return mIsResultLogged; }

    // The views in the order they were made; the scene steps them after the manager.
    const std::vector<std::unique_ptr<BattleBaseObjectUnit>>& Views() const { return GetBattleUnitList(); }

  private:
    void PrepareModel();
    void RepeatEnemies(int count);
    static void AddLineUp(const LineUp& lineUp);
    static void AddOwnLineUp();
    void LoadTemplates();
    void SetUpBattle();
    void SpawnSide(std::vector<BattleMantisInfo>& side, BattleObjectCampType camp);
    BattleUnitObjectData* Spawn(const BattleMantisInfo& info, BattleObjectCampType camp);
    // A view from the pool for a unit record; null (logged by the pool) when it cannot be made.
    BattleBaseObjectUnit* MakeView(BattleUnitObjectData* unit, const std::string& key);
    static std::string TemplateOf(const BattleMantisInfo& info);
    void HurtOneOfEachSide();
    // Begins the fight after the line-up time; logs the result once the battle is over.
    void UpdateFight(float time);

    std::optional<BattleChapterData> mCurBattleChapterData;
    std::unique_ptr<BattleObjectPool> mPool;
    engine::Handle<engine::GameObject> mBattleRoot;
    bool mIsSetUp = false;
    float mLineUpTimer = 0;
    int mFightFrames = 0;
    bool mIsResultLogged = false;

    friend class BattleDemoBuilder;
};
