/*
 * Keeps the statue's slot sprites, star text and slot lights in step with the shard ids in
 * RunningManager. Both the refresh and the flash go from a prop id to its table row, whose
 * Parameter picks the slot. The flash is a tween sequence: light up, reload the shards and redraw,
 * light down, then tell the caller. Redrawing in the middle puts the picture change at the light's
 * peak.
 */
#include "screens/hud/MantisStatusItem.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/UnityHelper.h"
#include "model/GameFunction.h"
#include "model/RunningManager.h"
#include "model/UserModel.h"
#include "tables/StaticDataInterface.h"

namespace {

constexpr const char* kSlotPicture = "Scene/MainScene/Res/";

// Getter and setter go through the handle on each step, so a light destroyed in mid-fade reads as
// 0 and is not written.
engine::TweenPtr FadeLight(const engine::Handle<engine::CanvasGroup>& light, float to) {
    auto tween = engine::Tweens::To<float>([light] { return light ? light->alpha : 0.0f; },
                                           [light](float alpha) {
                                               if (engine::CanvasGroup* group = light.Get())
                                                   group->alpha = alpha;
                                           },
                                           to, MantisStatusItem::kLightTime);
    tween->SetTarget(light.Get());
    return tween;
}

// The slot index of a shard (its Parameter - 1) when it is inside a list of that size; -1 otherwise.
template <typename List>
int SlotIndex(const Static_Prop_t& prop, const List& list) {
    // Parameter counts from 1: with five entries, 5 gives index 4, while 0 or 6 gives -1.
    const int index = prop.Parameter - 1;
    return index >= 0 && index < static_cast<int>(list.size()) ? index : -1;
}

}  // namespace

const engine::FieldTable& MantisStatusItem::Fields() {
    using engine::Field;
    static const engine::FieldTable table = {
        Field("mStarTxt", &MantisStatusItem::mStarTxt),
        Field("mMantisStatusSpriteRenders", &MantisStatusItem::mMantisStatusSpriteRenders),
        Field("mMantisStatusLightCanvasGs", &MantisStatusItem::mMantisStatusLightCanvasGs),
    };
    return table;
}

void MantisStatusItem::OnDestroy() {
    if (mSequeue) mSequeue->Kill();
    mSequeue.reset();
}

void MantisStatusItem::RefreshMantis() {
    RefreshStar();
    RunningManager* running = RunningManager::Instance();
    if (!running) return;
    // The map key plays no part in placement; the row's Parameter decides the sprite. Sprites of
    // slots without an entry are left as they are.
    for (const auto& [slot, propID] : running->mMantisStaues) {
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
        if (!prop) continue;
        const int index = SlotIndex(*prop, mMantisStatusSpriteRenders);
        if (index >= 0)
            UnityHelper::UpdateSprite(kSlotPicture + prop->Icon + ".png", mMantisStatusSpriteRenders[index]);
    }
}

// The star text counts the grades beyond the first (100): shown only when the chapter has opened
// at least two grades and the last one is below 100.
void MantisStatusItem::RefreshStar() {
    engine::Text* star = mStarTxt.Get();
    engine::GameObject* group = star ? star->GetGameObject()->GetParent() : nullptr;
    if (!group) return;
    // Hidden first, so the early return below leaves no old number on screen.
    group->SetActive(false);
    const std::vector<int32_t> qualities =
        StaticDataInterface::Chapter.GetUnlockQuality(UserModel::Instance().mChapterID);
    // The size test comes first because back() on an empty list is undefined. A last grade of 97
    // shows 3; 100 would show 0 and is kept out here.
    if (qualities.size() < 2 || qualities.back() > 99) return;
    group->SetActive(true);
    star->text = std::to_string(100 - qualities.back());
}

void MantisStatusItem::RefreshAnimLight(const std::string& mantisStatueID, std::function<void()> callBack) {
    const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(mantisStatueID);
    if (!prop) return;
    const int index = SlotIndex(*prop, mMantisStatusLightCanvasGs);
    if (index < 0) return;
    const engine::Handle<engine::CanvasGroup> light = mMantisStatusLightCanvasGs[index];
    if (engine::CanvasGroup* group = light.Get()) {
        group->GetGameObject()->SetActive(true);
        group->alpha = 0;
    }
    if (mSequeue) mSequeue->Kill();
    // The sequence can outlast this component, so its callback checks a handle instead of using a
    // raw this.
    engine::Handle<MantisStatusItem> self(this);
    mSequeue = engine::Tweens::NewSequence();
    mSequeue->Append(FadeLight(light, 1));
    mSequeue->AppendCallback([self] {
        // The model is reloaded even if the item is gone; only the redraw needs the item alive.
        if (RunningManager* running = RunningManager::Instance())
            running->mMantisStaues = GameFunction::GetStatueShardID();
        if (self) self->RefreshMantis();
    });
    mSequeue->Append(FadeLight(light, 0));
    // Runs after the fade down, 0.2 seconds from the start with two fades of kLightTime. An empty
    // callBack is allowed.
    mSequeue->AppendCallback([light, callBack = std::move(callBack)] {
        if (light) light->GetGameObject()->SetActive(false);
        if (callBack) callBack();
    });
    mSequeue->SetTarget(GetGameObject());
}
