#pragma once
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

class BattleBaseObjectUnit;
struct BattleChapterData;
class MapMsg;
namespace engine {
class Camera;
class Image;
class Text;
}  // namespace engine

// What the chapter battle scene and the duel scene do alike with their stage: camera steps, bound
// markers, the fight switch of a unit's drag handler, screen fills and the test skip's result.
class BattleStage {
  public:
    // Moves value toward target by at most step, landing on it.
    static float MoveToward(float value, float target, float step);
    // Moves the camera point toward the target point (x and y) by at most step.
    static void MoveCamera(engine::Vector3& pos, engine::Vector3 target, float step);
    // One camera step of a stage: the point moved as above and the camera object placed there.
    static void StepCamera(engine::Vector3& pos, engine::Vector3 target, float step,
                           const engine::Handle<engine::GameObject>& camera);
    // One zoom step of a stage: the size moved toward its target and given to the camera.
    static void StepZoom(float& size, float target, float step, const engine::Handle<engine::Camera>& camera);
    // Local x or y of a bound marker; 0 without one.
    static float LocalX(const engine::Handle<engine::GameObject>& marker);
    static float LocalY(const engine::Handle<engine::GameObject>& marker);
    static void SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting);
    static void SetControll(const engine::Handle<engine::Component>& dragHandler, bool canControll);
    static void SetText(const engine::Handle<engine::Text>& text, const std::string& value);
    static void SetFill(const engine::Handle<engine::Image>& image, float amount);
    // The result dialog's set-up for a won battle of that set-up; the uid is the first owned
    // mantis, -1 (the absent id) without one.
    static std::shared_ptr<std::map<std::string, std::any>> WonResultParameters(
        const BattleChapterData& data);
    // The fight-start banner's record lasts as long as its animation (scale in, hold, fade out),
    // which runs at the battle's speed: once it has faded it is gone, and it never covers the field
    // longer than that.
    static void TimeFightStart(BattleBaseObjectUnit& banner, float timeScale);
    static constexpr float kFightStartTime = 1.05f;
    static constexpr const char* kFightStartFirstState = "In";
    // What the test button "Reset" preloads when it loads the chapter battle scene again.
    static std::vector<std::string> ResetPreloads();
    // The test button "Test": a road searched on the map between two random cells, logged as
    // "road = 起点x|y|终点x|y|路径" followed by "-x|y" for every cell of the road.
    static void LogRoadTest(MapMsg& map);

    static constexpr float kShakeReturnTime = 0.3f;
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;
};
