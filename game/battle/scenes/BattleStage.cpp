#include "battle/scenes/BattleStage.h"

#include <cmath>
#include <cstdint>

#include "battle/scenes/BattlePositionControllComponent.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/BattleChapterData.h"
#include "model/UserModel.h"

float BattleStage::MoveToward(float value, float target, float step) {
    if (std::fabs(target - value) <= step) return target;
    return value + (target > value ? step : -step);
}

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
    auto parameters = std::make_shared<std::map<std::string, std::any>>();
    (*parameters)["isWin"] = true;
    (*parameters)["mantisUid"] = owned.empty() ? int64_t{-1} : owned.begin()->second.uid;
    (*parameters)["chapterID"] = data.chapterID;
    (*parameters)["battleType"] = data.battleType;
    return parameters;
}
