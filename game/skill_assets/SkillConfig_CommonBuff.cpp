/*
 * Reads the template of an attribute skill: plain settings field by field, and a list of attribute
 * records that each read themselves. The base's fields are read first.
 */
#include "skill_assets/SkillConfig_CommonBuff.h"

#include "skill_assets/HierarchyTypeField.h"
#include "skill_assets/SkillAssetReader.h"

void SkillConfig_CommonBuff::ReadFields(Vorn::Combat::SkillAssetReader& reader) {
    SkillConfigBase::ReadFields(reader);
    reader.Field("mNeedTime", mNeedTime);
    reader.Field("mIsTalk", mIsTalk);
    reader.Field("mIsHaveSelfEffect", mIsHaveSelfEffect);
    reader.Field("mSelfEffectRes", mSelfEffectRes);
    reader.Field("mSelfEffectTime", mSelfEffectTime);
    reader.Field("mSelfEffectScale", mSelfEffectScale);
    ReadHierarchyType(reader, "mSelfEffectHierarchyType", mSelfEffectHierarchyType);
    reader.Field("mIsSameEffectDirWithCreater", mIsSameEffectDirWithCreater);
    reader.Field("mIsChangeResWithY", mIsChangeResWithY);
    reader.Field("mSelfEffectResDown", mSelfEffectResDown);
    reader.Field("mAttributeBuffDataTime", mAttributeBuffDataTime);
    // Each item is appended with its defaults and then filled in place through the reference
    // emplace_back returns. Nothing clears the list beforehand, so reading into the same template
    // twice would append the records again.
    reader.ObjectList("mAttributeBuffDataList", [this](Vorn::Combat::SkillAssetReader& item) {
        mAttributeBuffDataList.emplace_back().ReadFields(item);
    });
    reader.Field("mTalkDelayTime", mTalkDelayTime);
    reader.Field("mTalkString", mTalkString);
    reader.Field("mBehindShakeTime", mBehindShakeTime);
    reader.Field("mAfterShakeTime", mAfterShakeTime);
    reader.Field("mIsChangeAnim", mIsChangeAnim);
    reader.Field("mActionName", mActionName);
}
