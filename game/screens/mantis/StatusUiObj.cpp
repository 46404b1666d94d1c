/*
 * Draws the held statue shards and plays the light for a new one. RefreshMantis reads the shard
 * list kept in RunningManager, while RefreshAnimLight also renews that list from GameFunction
 * halfway through its sequence, so other readers of the list see the change too. Pictures and
 * lights share one index rule, so both vectors must be in the same slot order.
 */
#include "screens/mantis/StatusUiObj.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/Constant.h"
#include "framework/SetShown.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/RunningManager.h"
#include "screens/kit/ScreenLook.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& StatusUiObj::Fields() {
    using engine::Field;
    using S = StatusUiObj;
    static const engine::FieldTable table = {
        Field("mMantisStatusSpriteRenders", &S::mMantisStatusSpriteRenders),
        Field("mMantisStatusLightCanvasGs", &S::mMantisStatusLightCanvasGs),
        engine::Handler("ButtonClick", &S::ButtonClick)};
    return table;
}

void StatusUiObj::OnDestroy() {
    if (mSequeue) mSequeue->Kill();
}

void StatusUiObj::RefreshMantis() {
    RunningManager* running = RunningManager::Instance();
    if (!running) return;
    for (const auto& [slot, propID] : running->mMantisStaues) {
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
        // Parameter counts slots from 1, so a shard with Parameter 3 goes to picture 2. An unknown
        // prop gets the vector's size as its index, which the check below rejects.
        const size_t index =
            prop ? static_cast<size_t>(prop->Parameter - 1) : mMantisStatusSpriteRenders.size();
        if (index < mMantisStatusSpriteRenders.size())
            ScreenLook::SetSpriteAtRectSize(mMantisStatusSpriteRenders[index],
                                    std::string(kShardPath) + prop->Icon + ".png");
    }
}

void StatusUiObj::RefreshAnimLight(const std::string& propID, std::function<void()> callBack) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
    const size_t index = prop ? static_cast<size_t>(prop->Parameter - 1) : mMantisStatusLightCanvasGs.size();
    // With no light for the shard, nothing plays and callBack is not run.
    if (index >= mMantisStatusLightCanvasGs.size()) return;
    engine::Handle<engine::CanvasGroup> light = mMantisStatusLightCanvasGs[index];
    engine::Handle<StatusUiObj> self(this);
    const auto get = [light] { return light ? light->alpha : 0.0f; };
    const auto set = [light](float alpha) {
        if (engine::CanvasGroup* group = light.Get()) group->alpha = alpha;
    };
    if (engine::CanvasGroup* group = light.Get()) {
        // Made transparent before it is activated, so that the light doesn't flash at its old
        // alpha.
        group->alpha = 0;
        group->GetGameObject()->SetActive(true);
    }
    // One sequence is held at a time; OnDestroy kills the last one.
    if (mSequeue) mSequeue->Kill();
    mSequeue = engine::Tweens::NewSequence();
    mSequeue->Append(engine::Tweens::To<float>(get, set, 1.0f, kLightTime));
    // The redraw waits for full light, 0.1 seconds in, so the picture changes under the glow; the
    // fade then ends at 0.2 seconds.
    mSequeue->AppendCallback([self] {
        if (StatusUiObj* cell = self.Get(); cell && RunningManager::Instance()) {
            RunningManager::Instance()->mMantisStaues = GameFunction::GetStatueShardID();
            cell->RefreshMantis();
        }
    });
    mSequeue->Append(engine::Tweens::To<float>(get, set, 0.0f, kLightTime));
    // The light is hidden before callBack runs, so the callback finds the effect finished.
    mSequeue->AppendCallback([light, callBack = std::move(callBack)] {
        SetShown(light, false);
        if (callBack) callBack();
    });
    mSequeue->SetTarget(GetGameObject());
}

void StatusUiObj::ButtonClick(const std::string& /*name*/) {
    ScreenLook::PlayClick();
    GameUi::CreateDialog(Constant::MantisStatusMsgDialog);
}
