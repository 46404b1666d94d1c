/*
 * Shows the statue shards the player holds and the grade of mantis the finished statue can breed.
 * Start places each shard's picture and tracks the smallest quality number among them, which then
 * picks the grade label and the name in the text.
 */
#include "screens/mantis/MantisStatusMsgDialog.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/UnityHelper.h"
#include "model/GameFunction.h"
#include "screens/main/GoodsArt.h"
#include "tables/StaticDataInterface.h"

const engine::FieldTable& MantisStatusMsgDialog::Fields() {
    using engine::Field;
    static const engine::FieldTable table = engine::FieldTable::Extend(
        BaseDialog::Fields(), {Field("mMantisStatusImg", &MantisStatusMsgDialog::mMantisStatusImg),
                               Field("mQualityImg", &MantisStatusMsgDialog::mQualityImg),
                               Field("mDesTxt", &MantisStatusMsgDialog::mDesTxt),
                               engine::Handler("ButtonClick", &MantisStatusMsgDialog::ButtonClick)});
    return table;
}

std::string MantisStatusMsgDialog::GradeName(int quality) {
    static const char* const kNames[] = {"极品", "一品", "二品", "三品", "四品", "五品", "六品", "七品"};
    // Qualities 100 to 107 map to the eight names in order; others give an empty string, as does
    // the 0 left when there are no shards.
    const int index = quality - 100;
    if (index < 0 || index >= static_cast<int>(std::size(kNames))) return {};
    return kNames[index];
}

void MantisStatusMsgDialog::Start() {
    int best = 0;
    for (const auto& [slot, propID] : GameFunction::GetStatueShardID()) {
        const Static_Prop_t* prop = StaticDataInterface::Props.GetProps(propID);
        if (!prop) continue;
        // Parameter is the shard's place counted from 1: 3 fills image 2. A place outside the list
        // draws nothing, yet its quality still counts below.
        const int index = prop->Parameter - 1;
        if (index >= 0 && index < static_cast<int>(mMantisStatusImg.size()))
            UnityHelper::UpdateSprite("Scene/MainScene/Res/" + prop->Icon + ".png", mMantisStatusImg[index],
                                      true);
        // 0 means no shard seen yet; without that case the minimum would stay 0. Shards of 103 and
        // 101 give 101.
        best = best == 0 ? prop->Quality : std::min(best, prop->Quality);
    }
    UnityHelper::UpdateSprite(GoodsArt::QualityLabel(best), mQualityImg, true);
    if (engine::Text* des = mDesTxt.Get())
        des->text = "拥有神秘力量的螳螂雕像，拼凑出完整的螳螂雕像后可育出<color=#FE3D63>" + GradeName(best) +
                    "</color>螳螂。";
}

void MantisStatusMsgDialog::ButtonClick(const std::string& /*name*/) {
    ClickAndClose();
}
