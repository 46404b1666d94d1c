#pragma once
#include "battle/demo/BattleReport.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class Scene;
}

// A demonstration scene that reaches the chapter battle the way the campaign does: it makes what
// the start sequence would (kept managers, interface and guide roots, the shipped tables, a new
// game whose owned mantises of every career and a hero stand in the saved line-up), asks the
// player operations for the current level's battle and opens the battle scene with the answer.
// It stays through the switch: when the scene's set-up leaves the line-up empty it runs the
// automatic formation of the first-battle guide, and it logs the result once the battle is over.
class BattleDemo : public CustomBehaviour {
  public:
    static constexpr const char* kSceneName = "BattleDemo";
    static constexpr int kDemoLevel = 10;
    // Owned mantises of each career (warrior, guard, shooter) in the line-up.
    static constexpr int kMantisesPerCareer = 2;
    static constexpr int kLineUpColumns = 6;
    // The hero the player owns.
    static constexpr const char* kDemoHero = "H1001";

    static void Build(engine::Scene& scene);
    // The level (main-line or occupy-land id) the next demonstration fights; replays choose theirs.
    static int& DemoLevel();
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
    static void OpenBattle();
    void WatchSetUp();
    void WatchFight();

    bool mIsSetUp = false;
    int mFightFrames = 0;
    bool mIsResultLogged = false;
};
