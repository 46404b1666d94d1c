/*
 * Reads the element-mastery template, including its list of weighted elements, after the base's
 * fields.
 */
#include "skill_assets/SkillConfig_ElementMastery.h"

#include "skill_assets/SkillAssetReader.h"

void SkillConfig_ElementMastery::ReadFields(Vorn::Combat::SkillAssetReader& reader) {
    SkillConfigBase::ReadFields(reader);
    reader.Field("mCreateMinRange", mCreateMinRange);
    reader.Field("mCreateMaxRange", mCreateMaxRange);
    reader.ObjectList("mCanCreateItemList", [this](Vorn::Combat::SkillAssetReader& item) {
        // The reference holds only until the next emplace_back may move the list, so the entry is
        // filled at once.
        ElementConfig& element = mCanCreateItemList.emplace_back();
        item.Field("mElementId", element.mElementId);
        item.Field("mElementWeight", element.mElementWeight);
    });
    reader.Field("mMaxExistNum", mMaxExistNum);
    reader.Field("mBehindShakeTime", mBehindShakeTime);
    reader.Field("mAfterShakeTime", mAfterShakeTime);
}
