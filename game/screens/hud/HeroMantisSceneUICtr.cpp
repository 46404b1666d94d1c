/*
 * Drives the buttons laid over the hero area. One message route hides and restores them, while
 * leaving the area is itself announced over the message bus, so the main dialog and the top bar
 * change their layouts without being known here.
 */
#include "screens/hud/HeroMantisSceneUICtr.h"

#include "engine/core/GameObject.h"
#include "farm/BreedManager.h"
#include "farm/BreedScene.h"
#include "framework/Constant.h"
#include "framework/MessageManager.h"
#include "model/GameUi.h"
#include "screens/main/ClosableDialog.h"

const engine::FieldTable& HeroMantisSceneUICtr::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mCloseHideObj", &HeroMantisSceneUICtr::mCloseHideObj),
                               Field("mLieBiaoHideObj", &HeroMantisSceneUICtr::mLieBiaoHideObj),
                               engine::Handler("ButtonClick", &HeroMantisSceneUICtr::ButtonClick)});
    return table;
}

void HeroMantisSceneUICtr::Start() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK, this);
}

void HeroMantisSceneUICtr::OnDestroy() {
    // The subscription made in Start is withdrawn before the base class tears the dialog down.
    MessageManager::Instance().RemoveListenerAll(this);
    BaseDialog::OnDestroy();
}

// The draw sends false as it opens and true as it closes: the buttons hide for the draw and come
// back after it, so the hero area keeps its way out.
void HeroMantisSceneUICtr::MessageCallbackHandler(const std::string& route, const std::any& msg) {
    if (route != Constant::MSG_NOTIFY_REFRESH_DOWNCARD_MARK) return;
    // The pointer form of any_cast gives null for a payload of another type, so such a message is
    // ignored instead of throwing.
    if (const bool* isClosed = std::any_cast<bool>(&msg)) ShowButtons(*isClosed);
}

void HeroMantisSceneUICtr::ButtonClick(const std::string& param) {
    ClosableDialog::PlayClickSound();
    if (param == "Close") return LeaveHeroArea();
    if (param == "HeroMantisDialog") GameUi::CreateDialog(Constant::MantisHeroDialog);
}

void HeroMantisSceneUICtr::LeaveHeroArea() {
    MessageManager& bus = MessageManager::Instance();
    // The false restores MainDialog's normal layout, and the third message makes HeadWidget bring
    // back the breeding counter. The camera moves only if the farm scene still exists.
    bus.EmitMessage(Constant::MSG_REFRESH_SCENE_UI, false);
    bus.EmitMessage(Constant::MSG_NOTIGY_IN_BREEDHOLE);
    bus.EmitMessage(Constant::MSG_NOTIFY_HEIGHT_HIDEIAMONDGOD);
    if (BreedScene* farm = BreedManager::Instance().mScene.Get()) farm->ChangeCameraToTree();
}

void HeroMantisSceneUICtr::ShowButtons(bool isShow) {
    for (const auto& button : {mCloseHideObj, mLieBiaoHideObj})
        if (engine::GameObject* o = button.Get()) o->SetActive(isShow);
}
