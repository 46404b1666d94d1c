/*
 * Fills the melee template's settings from the template part of a skill asset. An object made by
 * the registry's factory starts with the defaults in the header, and the reader calls here can
 * replace them one by one. Each key string repeats its member's name.
 */
#include "skill_assets/SkillConfig_NormalAttack.h"

#include "skill_assets/SkillAssetReader.h"

void SkillConfig_NormalAttack::ReadFields(Vorn::Combat::SkillAssetReader& reader) {
    // The base class reads its shared fields first through the same reader.
    SkillConfigBase::ReadFields(reader);
    // The asset spelling is tied to the enumerator by this list, so renaming an enumerator must
    // leave the string as it is.
    reader.Enum("mAttackType", mAttackType,
                {{"NONE", AttackType::NONE},
                 {"PHYSICS", AttackType::PHYSICS},
                 {"MAGIC", AttackType::MAGIC},
                 {"TRUTH", AttackType::TRUTH}});
    reader.Field("mDefaultDamageRate", mDefaultDamageRate);
    reader.Field("mDamageCheckTime", mDamageCheckTime);
    reader.Field("mDamageRange", mDamageRange);
    reader.Resource("mDefaultHitRes", mDefaultHitRes);
    reader.Field("mIsHitWithBeattacker", mIsHitWithBeattacker);
    reader.Field("mActionName", mActionName);
    reader.Field("mIsTrackPlayer", mIsTrackPlayer);
    reader.Field("mIsNeedActionOver", mIsNeedActionOver);
    reader.Field("mOverActionName", mOverActionName);
    reader.Field("mNeedTime", mNeedTime);
    reader.Field("mStartMoveTime", mStartMoveTime);
    reader.Field("mMoveSpeed", mMoveSpeed);
    reader.Field("mIsOnlyAttackTarget", mIsOnlyAttackTarget);
    reader.Field("mIsMoveDirWithCreater", mIsMoveDirWithCreater);
    reader.Field("mMoveDir", mMoveDir);
    reader.Field("mIsTalk", mIsTalk);
    reader.Field("mTalkDelayTime", mTalkDelayTime);
    reader.Field("mTalkString", mTalkString);
    reader.Field("mIsExploder", mIsExploder);
    reader.Field("mBehindShakeTime", mBehindShakeTime);
    reader.Field("mAfterShakeTime", mAfterShakeTime);
    // The effect's key and time are read whatever this switch says, so a switched-off effect still
    // passes its resource key to the reader.
    reader.Field("mIsHaveSelfEffect", mIsHaveSelfEffect);
    reader.Resource("mSelfEffectRes", mSelfEffectRes);
    reader.Field("mSelfEffectTime", mSelfEffectTime);
    reader.Field("mIsSameEffectDirWithCreater", mIsSameEffectDirWithCreater);
    reader.Field("mIsChangeResWithY", mIsChangeResWithY);
    reader.Resource("mSelfEffectResDown", mSelfEffectResDown);
    reader.Field("mIsHaveAttackEffect", mIsHaveAttackEffect);
    reader.Resource("mAttackEffectRes", mAttackEffectRes);
    reader.Field("mAttackEffectTime", mAttackEffectTime);
    reader.Field("mAttackEffectDis", mAttackEffectDis);
}
