/*
 * Links the statue in the farm scene with the interface layer above it. Messages drive it: one
 * starts a shard's flight, one reloads the slots, and two show or hide the tap area. A flight
 * moves a single shared image to the slot, puts it back, and passes the prop id to
 * MantisStatusItem for the flash, whose callback may open the handbook. World positions are
 * converted through the main camera, both for the tap area and for the flight target.
 */
#include "screens/hud/StatueCtr.h"

#include <memory>

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/Constant.h"
#include "framework/Log.h"
#include "framework/MessageManager.h"
#include "framework/UnityHelper.h"
#include "framework/widgets/UiPlacement.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "screens/hud/MantisStatusItem.h"
#include "screens/main/ClosableDialog.h"
#include "tables/StaticDataInterface.h"

namespace {

// Start registers these routes, and MessageCallbackHandler has a branch for each; a new route
// needs both.
const char* const kStatueRoutes[] = {
    Constant::MSG_NOTIFY_PLAT_ANIM_STATUE,
    Constant::MSG_NOTIFY_REFRESH_STATUE,
    Constant::MSG_NOTIGY_IN_BREEDHOLE,
    Constant::MSG_NOTIFY_IN_BREEDTREE,
};

void OpenHandbook(bool isSpecail) {
    auto parameters = std::make_shared<DialogParameters>();
    (*parameters)["isSpecail"] = isSpecail;
    GameUi::CreateDialog(Constant::MantisHandbookDialog, parameters);
}

}  // namespace

const engine::FieldTable& StatueCtr::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {
                                  Field("mSceneStatuesTran", &StatueCtr::mSceneStatuesTran),
                                  Field("mStatueClickObj", &StatueCtr::mStatueClickObj),
                                  Field("mStatueTrans", &StatueCtr::mStatueTrans),
                                  Field("mStatueImg", &StatueCtr::mStatueImg),
                                  Field("mMantisStatuesItem", &StatueCtr::mMantisStatuesItem),
                                  engine::Handler("ButtonClick", &StatueCtr::ButtonClick),
                              });
    return table;
}

// Start pins the tap area from mSceneStatuesTran and refreshes the item, so the statue has to be
// set before then. Passing null clears the links and the slot list.
void StatueCtr::SetStatue(MantisStatusItem* statue) {
    mMantisStatuesItem = engine::Handle<MantisStatusItem>(statue);
    mSceneStatuesTran = engine::Handle<engine::GameObject>(statue ? statue->GetGameObject() : nullptr);
    mStatueTrans.clear();
    if (!statue) return;
    // An empty slot still adds a null entry, so that index n - 1 keeps meaning slot n.
    for (const auto& slot : statue->mMantisStatusSpriteRenders)
        mStatueTrans.emplace_back(slot ? slot->GetGameObject() : nullptr);
}

void StatueCtr::Start() {
    ShowClickArea(true);
    PinClickArea();
    for (const char* route : kStatueRoutes) MessageManager::Instance().AddListener(route, this);
    // The resting position is taken before any flight moves the image; each landing restores it.
    if (engine::Image* image = mStatueImg.Get())
        mOrigonPos = image->GetGameObject()->GetTransform().localPosition;
    RunningManager* running = RunningManager::Instance();
    // Shards are loaded only when none are there yet, so a list already filled is kept.
    if (running && running->mMantisStaues.empty()) running->mMantisStaues = GameFunction::GetStatueShardID();
    if (MantisStatusItem* item = mMantisStatuesItem.Get()) item->RefreshMantis();
}

void StatueCtr::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    if (mSequeue) mSequeue->Kill();
    mSequeue.reset();
    BaseDialog::OnDestroy();
}

void StatueCtr::MessageCallbackHandler(const std::string& route, const std::any& msg) {
    if (route == Constant::MSG_NOTIFY_PLAT_ANIM_STATUE) {
        // The pointer form of any_cast gives null instead of throwing, so a message holding
        // anything but a std::string is ignored.
        if (const std::string* propID = std::any_cast<std::string>(&msg)) PlayAnim(*propID);
        return;
    }
    if (route == Constant::MSG_NOTIFY_REFRESH_STATUE) return RefreshStatue();
    if (route == Constant::MSG_NOTIGY_IN_BREEDHOLE) return ShowClickArea(true);
    if (route == Constant::MSG_NOTIFY_IN_BREEDTREE) return ShowClickArea(false);
}

void StatueCtr::ButtonClick(const std::string& param) {
    ClosableDialog::PlayClickSound();
    // The unlock check runs only for the statue's own parameter, while the click sound above plays
    // for any.
    if (param == "StatusClick" && GameFunction::IsUnlcokHandbookUnlock(true)) OpenHandbook(false);
}

void StatueCtr::ShowClickArea(bool isShow) {
    if (engine::GameObject* area = mStatueClickObj.Get()) area->SetActive(isShow);
}

// Runs once from Start, so the area stays where the statue was seen at that moment. The canvas
// point is converted to the area's parent, because an anchored position is relative to it.
void StatueCtr::PinClickArea() {
    engine::GameObject* area = mStatueClickObj.Get();
    engine::GameObject* statue = mSceneStatuesTran.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!area || !statue || !camera) return;
    const engine::Vector2 canvas = camera->WorldToCanvas(statue->GetWorldPosition());
    engine::RectTransform::Of(area)->SetAnchoredPosition(UiPlacement::AnchoredAt(area->GetParent(), canvas));
}

// The model must be reloaded before the redraw, since RefreshMantis reads the ids from
// RunningManager.
void StatueCtr::RefreshStatue() {
    if (RunningManager* running = RunningManager::Instance())
        running->mMantisStaues = GameFunction::GetStatueShardID();
    if (MantisStatusItem* item = mMantisStatuesItem.Get()) item->RefreshMantis();
}

engine::Vector3 StatueCtr::FlightTarget(const Static_Prop_t& prop) const {
    const int index = prop.Parameter - 1;
    // Parameter 1 means the first slot. A value of 0, or one past the list, finds no slot and
    // falls back to the world origin.
    const engine::GameObject* slot =
        index >= 0 && index < static_cast<int>(mStatueTrans.size()) ? mStatueTrans[index].Get() : nullptr;
    const engine::Vector3 world = slot ? slot->GetWorldPosition() : engine::Vector3{};
    engine::GameObject* flying = mStatueImg ? mStatueImg->GetGameObject() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    // Without the image or a camera nothing can be converted, so the target is the resting
    // position.
    if (!flying || !camera) return mOrigonPos;
    const engine::Vector2 local = UiPlacement::AnchoredAt(flying->GetParent(), camera->WorldToCanvas(world));
    return {local.x, local.y, 0};
}

void StatueCtr::PlayAnim(const std::string& propID) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    if (!prop) {
        Log::Error("Prop表中不存在" + propID);
        return;
    }
    engine::Image* image = mStatueImg.Get();
    if (!image) return;
    engine::GameObject* flying = image->GetGameObject();
    flying->SetActive(true);
    UnityHelper::UpdateSprite("Common/ImageRes/Props/" + prop->Icon + ".png", mStatueImg, true);
    const engine::Vector3 target = FlightTarget(*prop);
    // Flights share one image, so the earlier sequence must stop before a new one moves it.
    if (mSequeue) mSequeue->Kill();
    engine::Handle<StatueCtr> self(this);
    mSequeue = engine::Tweens::NewSequence();
    mSequeue->Append(engine::Tweens::LocalMove(flying, target, kFlyTime));
    // Join runs the scaling alongside the move, so both end together after kFlyTime.
    mSequeue->Join(engine::Tweens::Scale(flying, 1.0f, kFlyTime));
    // The widget may be destroyed before the landing, so it is reached through the handle. The
    // prop id is copied, as the caller's string need not live that long.
    mSequeue->AppendCallback([self, propID] {
        StatueCtr* statue = self.Get();
        engine::Image* shard = statue ? statue->mStatueImg.Get() : nullptr;
        if (!shard) return;
        // Hidden before it is moved back, so the jump to the resting position is not seen.
        shard->GetGameObject()->SetActive(false);
        shard->GetGameObject()->GetTransform().localPosition = statue->mOrigonPos;
        if (MantisStatusItem* item = statue->mMantisStatuesItem.Get())
            item->RefreshAnimLight(propID, [self] {
                // Checked again because the flash takes further time after the landing. If the
                // flash is refused for lack of a row or light, this callback does not run and no
                // handbook opens.
                if (StatueCtr* owner = self.Get()) owner->OpenHandbookWhenNewGrade();
            });
    });
    mSequeue->SetTarget(flying);
}

// The shard's win unlocked a grade: the handbook opens on it, a moment after the light.
void StatueCtr::OpenHandbookWhenNewGrade() {
    const RunningManager* running = RunningManager::Instance();
    if (!running || running->mNewUnlockQualityType == QualityType::None) return;
    // The flight takes 0.2 seconds and the flash 0.2, so with this delay of 0.02 the handbook
    // opens about 0.42 seconds after PlayAnim.
    StartSchedulerOnce([] { OpenHandbook(true); }, kOpenHandbookDelay);
}
