#pragma once
#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "model/UserModel.h"
#include "guide/GuideDialogue.h"
#include "guide/GuideItem.h"
#include "guide/GuideManager.h"

// What a finger needs to know of the tutorial on screen: which step runs, whether it is shown yet,
// and where its hole and its dialogue box are drawn.
namespace guide_steps {

inline GuideManager& Guide() {
    return *GuideManager::Instance();
}

inline std::string CurrentStep() {
    const GuideItem* step = Guide().GetCurGuideItem();
    return step ? step->mGuideID : "";
}

// The step runs and is past its start delay.
inline bool Shown(const std::string& id) {
    const bool waiting = Guide().mOperationMask && Guide().mOperationMask->IsActiveSelf();
    return CurrentStep() == id && !waiting;
}

inline engine::Vector2 CentreOf(engine::GameObject* object) {
    engine::RectTransform* rect = engine::RectTransform::Of(object);
    rect->ForceUpdate();
    return rect->GetCanvasCenter();
}

// The canvas point at the centre of the running step's click image (the hole).
inline engine::Vector2 HoleCentre() {
    return CentreOf(Guide().GetCurGuideItem()->mClickImage->GetGameObject());
}

inline engine::Vector2 DialogueCentre() {
    return CentreOf(Guide().mDialogueGuideCtrl->GetGameObject()->Find("Box"));
}

inline bool Finished(int group) {
    const auto& list = UserModel::Instance().mFinishedGuideGroupList;
    return std::find(list.begin(), list.end(), group) != list.end();
}

}  // namespace guide_steps
