/*
 * Copies the settings of a generic projectile skill from an asset into the template's members, one
 * call per field. The base's fields come first and the nested list of projectile templates last.
 * Templates derived from this class get all of these settings by calling this ReadFields before
 * reading their own.
 */
#include "skill_assets/SkillConfig_Common.h"

#include "skill_assets/BulletDamageTypeField.h"
#include "skill_assets/FormulaTypeField.h"
#include "skill_assets/SkillAssetReader.h"

void SkillConfig_Common::ReadFields(Vorn::Combat::SkillAssetReader& reader) {
    // The qualified name calls the base version directly; a plain ReadFields(reader) would
    // dispatch back to this override and recurse without end.
    SkillConfigBase::ReadFields(reader);
    reader.Field("mDefaultDamageRate", mDefaultDamageRate);
    reader.Field("mDefaultDamageRateByLevel", mDefaultDamageRateByLevel);
    // Enum members go through helpers of their own, here and for the damage type below, while
    // numbers, flags and text use Field.
    ReadFormulaType(reader, "mDefaultDamageRateFormulaType", mDefaultDamageRateFormulaType);
    reader.Field("mIsShowOtherLevelValue", mIsShowOtherLevelValue);
    reader.Field("mScaleByLevel", mScaleByLevel);
    ReadFormulaType(reader, "mScaleFormulaType", mScaleFormulaType);
    reader.Field("mSurroundSpeedByLevel", mSurroundSpeedByLevel);
    ReadFormulaType(reader, "mSurroundSpeedFormulaType", mSurroundSpeedFormulaType);
    reader.Field("mSurroundNumByLevel", mSurroundNumByLevel);
    ReadFormulaType(reader, "mSurroundNumFormulaType", mSurroundNumFormulaType);
    reader.Field("mDamageRange", mDamageRange);
    // Members that hold asset index keys are read with Resource instead of Field, so a new view
    // member should follow the same pattern.
    reader.Resource("mDefaultBulletRes", mDefaultBulletRes);
    reader.Field("mDefaultBulletScale", mDefaultBulletScale);
    reader.Resource("mDefaultBoomRes", mDefaultBoomRes);
    reader.Field("mDefaultBoomScale", mDefaultBoomScale);
    reader.Field("mDefaultBoomAngleByBullet", mDefaultBoomAngleByBullet);
    ReadBulletDamageType(reader, "mDefaultBulletDamageType", mDefaultBulletDamageType);
    reader.Field("mIsStartWithCreater", mIsStartWithCreater);
    reader.Field("mIsSameDirWithCreater", mIsSameDirWithCreater);
    reader.Field("mDefaultBulletStartPos", mDefaultBulletStartPos);
    reader.Field("mIsBulletMoveDirWithCreater", mIsBulletMoveDirWithCreater);
    reader.Field("mIsBulletPosWithEnemy", mIsBulletPosWithEnemy);
    reader.Field("mIsBulletMoveTargetPosWithCreater", mIsBulletMoveTargetPosWithCreater);
    reader.Field("mDefaultBulletMoveDir", mDefaultBulletMoveDir);
    reader.Field("mIsChangeAnim", mIsChangeAnim);
    reader.Field("mActionName", mActionName);
    reader.Field("mBehindShakeTime", mBehindShakeTime);
    reader.Field("mAfterShakeTime", mAfterShakeTime);
    reader.Field("mNeedTime", mNeedTime);
    reader.Field("mIsOtherRes", mIsOtherRes);
    reader.Resource("mOtherRes", mOtherRes);
    reader.Field("mOtherResTime", mOtherResTime);
    reader.Field("mOtherResScale", mOtherResScale);
    reader.Field("mIsTalk", mIsTalk);
    reader.Field("mTalkDelayTime", mTalkDelayTime);
    reader.Field("mTalkString", mTalkString);
    reader.Field("mIsHaveSelfEffect", mIsHaveSelfEffect);
    reader.Resource("mSelfEffectRes", mSelfEffectRes);
    reader.Field("mSelfEffectTime", mSelfEffectTime);
    reader.Field("mIsSameEffectDirWithCreater", mIsSameEffectDirWithCreater);
    reader.Field("mIsChangeResWithY", mIsChangeResWithY);
    reader.Resource("mSelfEffectResDown", mSelfEffectResDown);
    // Fills the list that CheckBullets and BulletTemplateCheck examine. A template in it can carry
    // child templates in an mBullets of its own, which is what CheckBullets looks for in the first
    // one.
    CommonBulletConfig::ReadList(reader, "mBullets", mBullets);
}
