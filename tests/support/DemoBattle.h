#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/demo/BattleReport.h"
#include "support/EngineTest.h"

class BattleDemo;

namespace testing_support {

// Loads the battle demonstration (a fresh world on the shipped assets, the battle seeded) at a
// level and runs frames until its battle scene has finished the set-up; null (with a test failure)
// when that does not happen within a few seconds.
BattleDemo* SetUpDemoBattle(int level, uint64_t seed, const std::function<void()>& step);

// The dialogs the battle manager requested during a fight, with their parameters.
struct DialogRequest {
    std::string path;
    std::map<std::string, std::any> parameters;
};

// Starts the fight of the battle scene (what "Fight" does once nobody may still join) and runs frames until
// the battle is over or frameCap frames have passed; eachFrame, when given, runs after every frame. The
// manager's dialog requests (the result dialog comes with the campaign screens) are recorded into requests
// when given, and made nowhere.
BattleReport FightDemoBattle(BattleDemo& demo, int frameCap, const std::function<void()>& step,
                             const std::function<void()>& eachFrame = nullptr,
                             std::vector<DialogRequest>* requests = nullptr);

// An error line the shipped data still causes: the preload of a talent skill asset that does not
// ship yet (those talents add no skill).
bool IsMissingTalentAsset(const LogLine& line);

}  // namespace testing_support
