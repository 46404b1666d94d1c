#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/demo/BattleReport.h"
#include "framework/CustomBehaviour.h"
#include "model/BattleChapterData.h"
#include "tables/TableTypes.h"

namespace engine {
class Scene;
}

// A demonstration scene that reaches the chapter battle the way the campaign does: it makes what
// the start sequence would (kept managers, interface and guide roots, the shipped tables, a new
// game whose owned mantises of every career and a hero stand in the saved line-up, as many as the
// level takes and on its open cells), asks the player operations for the current level's battle
// and opens the battle scene with the answer.
// It stays through the switch: when the scene's set-up leaves the line-up empty it runs the
// automatic formation of the first-battle guide, and it logs the result once the battle is over.
// A chosen line-up (talents, several heroes, more enemies) replaces its own and fights under auto
// fight, so its heroes cast their aces. Every line-up takes the open cells of the level's grid
// first.
class BattleDemo : public CustomBehaviour {
  public:
    static constexpr const char* kSceneName = "BattleDemo";
    // A level the demonstration's line-up wins in about 16 s, so frame 600 shows the fight.
    static constexpr int kDemoLevel = 11;
    // Owned mantises of each career (warrior, guard, shooter) in the line-up.
    static constexpr size_t kMantisesPerCareer = 2;
    static constexpr int kLineUpColumns = 6;
    static constexpr int kLineUpRows = 4;
    // The hero the player owns.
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
        // Above 0: the level's enemies repeated in order to this many, each on the next cell.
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
    // The demonstration of the running program; null outside one.
    static BattleDemo* Instance();

    void Start() override;
    void Update() override;

    // The battle's outcome so far, frames counted from the start of the fight.
    BattleReport Report() const;
    // The battle is over and its result logged.
    bool IsResultLogged() const { return mIsResultLogged; }
    // The battle scene finished its set-up (and the guide's formation ran when it had to).
    bool IsSetUp() const { return mIsSetUp; }

  private:
    void PrepareModel();
    // Each owns a line-up and answers the uids of its fighters in the order they take the cells.
    static std::vector<int64_t> AddLineUp(const LineUp& lineUp);
    static std::vector<int64_t> AddOwnLineUp();
    static void PlaceLineUp(const std::vector<int64_t>& fighters);
    static void RepeatEnemies(BattleChapterData& battleData, int count);
    static void OpenBattle();
    void WatchSetUp();
    void WatchFight();

    bool mIsSetUp = false;
    int mFightFrames = 0;
    bool mIsResultLogged = false;
};
