/*
 * Dresses and starts the egg-break skeleton, then leaves the timing of the follow-up steps to two
 * one-shot schedulers that run on fixed delays and do not watch the animation itself.
 */
#include "screens/egg/OpenEggSkeleGCtr.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/SkeletonGraphic.h"
#include "model/GameUi.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& OpenEggSkeleGCtr::Fields() {
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {engine::Field("mSkeleG", &OpenEggSkeleGCtr::mSkeleG)});
    return table;
}

void OpenEggSkeleGCtr::PlayAnim(int eggId, std::function<void()> callBack, std::function<void()> callBack1) {
    engine::SkeletonGraphic* graphic = mSkeleG.Get();
    if (graphic) graphic->GetGameObject()->SetActive(true);
    // An egg id without a table row falls back to look 1. With Mod 3 the slot "luan" gets the
    // attachment "luan_3", and the other slots follow the same pattern.
    const Static_MantisEgg_t* row = StaticDataInterface::ManTisEgg.GetMantisEgg(eggId);
    const std::string mod = std::to_string(row ? row->Mod : 1);
    if (engine::SkeletonAnimation* skeleton = graphic ? graphic->Animation() : nullptr) {
        for (const char* slot : kSlots)
            skeleton->GetSkeleton().SetAttachment(slot, std::string(slot) + "_" + mod);
        skeleton->GetState().SetAnimation(0, kAnimation, false);
    }
    GameUi::PlaySound(kBreakSound, false, 1);
    // Scheduled even when there was no skeleton to play, so the caller's sequence still goes on.
    if (callBack) StartSchedulerOnce(std::move(callBack), kRevealTime);
    if (callBack1) StartSchedulerOnce(std::move(callBack1), kEndTime);
}
