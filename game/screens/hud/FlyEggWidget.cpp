/*
 * Dresses the egg's skeleton in the look of the stored egg's quality and plays its animation once.
 * InitEgg has to come before PlayAnim, which reads that quality.
 */
#include "screens/hud/FlyEggWidget.h"

#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& FlyEggWidget::Fields() {
    static const engine::FieldTable table{
        engine::Field("mSkeletonG", &FlyEggWidget::mSkeletonG),
        engine::Field("mEggIcon", &FlyEggWidget::mEggIcon),
    };
    return table;
}

void FlyEggWidget::PlayAnim() {
    engine::SkeletonGraphic* graphic = mSkeletonG.Get();
    engine::SkeletonAnimation* skeleton = graphic ? graphic->Animation() : nullptr;
    if (!skeleton) return;
    const Static_MantisEgg_t* row = StaticDataInterface::ManTisEgg.GetMantisEgg(mMantisEggInfo.quality);
    // A quality without a row falls back to model 1. With model 2, slot luan3 gets the attachment
    // luan3_2.
    const std::string mod = std::to_string(row ? row->Mod : 1);
    for (const char* slot : kSlots)
        skeleton->GetSkeleton().SetAttachment(slot, std::string(slot) + "_" + mod);
    skeleton->GetState().SetAnimation(0, kAnimation, false);
}
