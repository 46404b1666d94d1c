/*
 * Holds the stateless stage helpers that battle scenes can share: camera and zoom steps, lookups
 * and switches on bound objects, the fight-start banner and two test tools. The caller owns the
 * moving state and passes it by reference, so a scene calls StepCamera and StepZoom each frame
 * with speed times time as the step. Helpers that take a handle do nothing, or return 0, when it
 * is unbound, which lets a scene leave out parts of its stage.
 */
#include "battle/scenes/BattleStage.h"

#include <cmath>
#include <cstdint>

#include "battle/effects/BattleEffectObjectData.h"
#include "battle/scenes/BattlePositionControllComponent.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/MapMsg.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/RandomHelper.h"
#include "model/BattleChapterData.h"
#include "model/SafeMath.h"
#include "model/UserModel.h"

// step must not be negative, or value would run away from target. From 5 to 4.5 by 0.3 gives 4.7,
// then exactly 4.5, because the 0.2 left is within the step.
float BattleStage::MoveToward(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

// Moves along the straight line, so the speed is the same in every direction: from (0, 0) toward
// (3, 4) by 1 the distance is 5 and the point lands on (0.6, 0.8). z is left alone even when
// target.z differs.
void BattleStage::MoveCamera(engine::Vector3& pos, engine::Vector3 target, float step) {
    if (pos.x == target.x && pos.y == target.y) return;
    const float dx = target.x - pos.x;
    const float dy = target.y - pos.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance <= step) {
        pos.x = target.x;
        pos.y = target.y;
        return;
    }
    pos.x += dx / distance * step;
    pos.y += dy / distance * step;
}

void BattleStage::StepCamera(engine::Vector3& pos, engine::Vector3 target, float step,
                             const engine::Handle<engine::GameObject>& camera) {
    MoveCamera(pos, target, step);
    // The point goes on moving without a camera object. Its z is written too, so pos must hold the
    // camera's depth.
    if (camera) camera->GetTransform().localPosition = pos;
}

void BattleStage::StepZoom(float& size, float target, float step,
                           const engine::Handle<engine::Camera>& camera) {
    size = MoveToward(size, target, step);
    if (engine::Camera* shown = camera.Get()) shown->orthographicSize = size;
}

float BattleStage::LocalX(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetTransform().localPosition.x : 0;
}

float BattleStage::LocalY(const engine::Handle<engine::GameObject>& marker) {
    return marker ? marker->GetTransform().localPosition.y : 0;
}

void BattleStage::SetFighting(const engine::Handle<engine::Component>& dragHandler, bool fighting) {
    // The handle is typed as a plain component; the cast gives null for an empty handle or another
    // type, and then nothing is switched.
    if (auto* drag = dynamic_cast<BattlePositionControllComponent*>(dragHandler.Get()))
        drag->mIsFighting = fighting;
}

void BattleStage::SetControll(const engine::Handle<engine::Component>& dragHandler, bool canControll) {
    if (auto* drag = dynamic_cast<BattlePositionControllComponent*>(dragHandler.Get()))
        drag->mCanControll = canControll;
}

void BattleStage::SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->text = value;
}

void BattleStage::SetFill(const engine::Handle<engine::Image>& image, float amount) {
    if (image) image->SetFillAmount(amount);
}

std::shared_ptr<std::map<std::string, std::any>> BattleStage::WonResultParameters(
    const BattleChapterData& data) {
    const auto& owned = UserModel::Instance().mMyMantisInfos;
    // std::any hands a value back only under the exact type stored, so changing a field's type
    // here breaks its readers at run time.
    auto parameters = std::make_shared<std::map<std::string, std::any>>();
    (*parameters)["isWin"] = true;
    (*parameters)["mantisUid"] = owned.empty() ? int64_t{-1} : owned.begin()->second.uid;
    (*parameters)["chapterID"] = data.chapterID;
    (*parameters)["battleType"] = data.battleType;
    return parameters;
}

void BattleStage::TimeFightStart(BattleBaseObjectUnit& banner, float timeScale) {
    // Set before the animator is checked, so a banner without one still gets its end time.
    if (auto* record = dynamic_cast<BattleEffectObjectData*>(banner.mBaseObjectData))
        record->mNeedDisappearTime = kFightStartTime;
    engine::Animator* animator = banner.mAnimator.Get();
    if (!animator) return;
    // Entered afresh: the template's controller entered its first state before the banner stood
    // where its motion starts from.
    animator->Play(kFightStartFirstState);
    animator->speed = timeScale;
}

std::vector<std::string> BattleStage::ResetPreloads() {
    return {"Common/Data/Skill/Skill_NormalAttack.asset", "Common/Data/Skill/Skill_CommonShoot.asset"};
}

void BattleStage::LogRoadTest(MapMsg& map) {
    const int startRow = RandomHelper::RandomRange(0, MapMsg::mRowNum);
    const int startCol = RandomHelper::RandomRange(0, MapMsg::mColNum);
    const int endRow = RandomHelper::RandomRange(0, MapMsg::mRowNum);
    const int endCol = RandomHelper::RandomRange(0, MapMsg::mColNum);
    const MapRoad road = map.FindRoad({static_cast<float>(startRow), static_cast<float>(startCol)},
                                      {static_cast<float>(endRow), static_cast<float>(endCol)});
    // Appended in steps: GCC 12 reports a false overflow warning on the one-line sum here.
    std::string line = "road = 起点";
    const int parts[] = {startRow, startCol, endRow, endCol};
    const char* const after[] = {"|", "|终点", "|", "|路径"};
    for (int i = 0; i < 4; ++i) {
        line += std::to_string(parts[i]);
        line += after[i];
    }
    // Walked back to front, so the list's last node is printed first; an empty road leaves the
    // line ending at 路径.
    for (auto node = road.rbegin(); node != road.rend(); ++node) {
        line += "-";
        line += std::to_string(SafeMath::ToInt(node->x));
        line += "|";
        line += std::to_string(SafeMath::ToInt(node->y));
    }
    Log::Debug(line);
}
