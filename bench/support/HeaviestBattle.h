#pragma once
#include <functional>
#include <memory>
#include <vector>

class BattleScene;
class BattleBaseObjectData;
namespace engine {
class ManualClock;
}

namespace bench_support {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;
constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kFrameCap = 3600 * 5;

// The heaviest chapter battle of the headless demonstration, on a fresh world and data folder: 24
// against 24 on the largest grid ("6;4"), 18 mantises holding the shipped talents in turn at level
// 5 and six storm heroes under auto fight, every fourth enemy a summoner, speed rate 2, seed 7.
// Runs fixed 1/60 s frames until the battle scene has finished its set-up; each of those frames
// is passed to `timedFrame` when given (which steps the world itself), else stepped here.
// `freshWorld`, when given, runs on the emptied world before the first scene is built (where a
// benchmark adds its own frame hooks). The scene, or null (with the reason in `error`) when it is
// not on the largest grid with summoners.
BattleScene* OpenHeaviestBattle(std::shared_ptr<engine::ManualClock>& clock, const char*& error,
                                const std::function<void()>& timedFrame = nullptr,
                                const std::function<void()>& freshWorld = nullptr);
// Puts the world, the resettable singletons, the clock and the log back after the battle.
void CloseHeaviestBattle();

bool IsEnemyUnit(const BattleBaseObjectData& object);
double Percentile(std::vector<double> sorted, double p);

}  // namespace bench_support
