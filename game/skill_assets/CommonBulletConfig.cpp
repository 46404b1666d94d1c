/*
 * Fills projectile templates from skill assets and copies them. ReadFields reads one template
 * object and calls ReadList for its children, which calls ReadFields again for each, so a whole
 * tree of templates is built from one call. The recursion ends where an object has no children, or
 * with an error once the reader's nesting limit is passed. Copies made by Clone and MakeClone own
 * their settings but point to the same children as their source.
 */
#include "skill_assets/CommonBulletConfig.h"

#include "skill_assets/HierarchyTypeField.h"
#include "skill_assets/SkillAssetReader.h"

using Vorn::Combat::SkillAssetReader;

// Memberwise assignment copies the numbers and strings but only the pointer to the child list.
// Adding a child through one clone therefore shows in the source and in its other clones.
void CommonBulletConfig::Clone(const CommonBulletConfig& config) {
    *this = config;
}

std::shared_ptr<CommonBulletConfig> CommonBulletConfig::MakeClone() const {
    auto copy = std::make_shared<CommonBulletConfig>();
    copy->Clone(*this);
    return copy;
}

// Appends to list without clearing it, so the caller passes an empty one for a fresh read. An
// absent field adds nothing.
void CommonBulletConfig::ReadList(SkillAssetReader& reader, std::string_view name, CommonBulletList& list) {
    reader.ObjectList(name, [&list](SkillAssetReader& child) {
        auto config = std::make_shared<CommonBulletConfig>();
        config->ReadFields(child);
        // Pushed only after ReadFields returns, so a template whose fields failed to read never
        // enters the list.
        list.push_back(std::move(config));
    });
}

// Each name must match the asset's key exactly, and a setting without a line here makes any asset
// that writes it fail as an unknown field. Absent settings keep the value the object already has,
// which is the header's default for a new template.
void CommonBulletConfig::ReadFields(SkillAssetReader& reader) {
    reader.Field("mAdditionalDamageRate", mAdditionalDamageRate);
    reader.Field("mDelayTime", mDelayTime);
    reader.Field("mIsRandomStartDir", mIsRandomStartDir);
    reader.Field("mStartDirRange", mStartDirRange);
    reader.Field("mStartDir", mStartDir);
    reader.Field("mIsAutoAimTarget", mIsAutoAimTarget);
    reader.Field("mIsStartPosByAimTarget", mIsStartPosByAimTarget);
    reader.Field("mStartSpeed", mStartSpeed);
    reader.Field("mIsHaveAcceleration", mIsHaveAcceleration);
    reader.Field("mAccelerationX", mAccelerationX);
    reader.Field("mAccelerationY", mAccelerationY);
    reader.Field("mDurationTime", mDurationTime);
    reader.Field("mDelayDamageTime", mDelayDamageTime);
    // A period of 0 or less is accepted here; BulletTemplateCheck warns of it when the strike kind
    // is Interval.
    reader.Field("mIntervalDamageTime", mIntervalDamageTime);
    reader.Field("mIsTarget", mIsTarget);
    reader.Field("mMoveLen", mMoveLen);
    reader.Field("mScale", mScale);
    // Resource rather than Field, so that the key also reaches the list of references the asset
    // validator resolves. A key read with Field would load but go unchecked.
    reader.Resource("mBulletRes", mBulletRes);
    reader.Field("mBulletScale", mBulletScale);
    reader.Resource("mBoomRes", mBoomRes);
    reader.Field("mBoomScale", mBoomScale);
    reader.Field("mBoomAngleByBullet", mBoomAngleByBullet);
    using D = BulletDamageType;
    // These are the same names as in ReadBulletDamageType; a new strike kind has to be added in
    // both places.
    reader.Enum("mBulletDamageType", mBulletDamageType,
                {{"None", D::None},
                 {"CollisionAndDestroy", D::CollisionAndDestroy},
                 {"Delay", D::Delay},
                 {"Interval", D::Interval}});
    reader.Field("mBulletTriggerProbability", mBulletTriggerProbability);
    // Whole numbers only: 2.0 in the asset is refused, while the float settings accept both 2 and
    // 2.0.
    reader.Field("mBulletCanAttackEnemyNum", mBulletCanAttackEnemyNum);
    reader.Field("mCanAttackRepeatEnemy", mCanAttackRepeatEnemy);
    reader.Field("mCollisionRange", mCollisionRange);
    reader.Field("mIsAppointTargetEnemy", mIsAppointTargetEnemy);
    reader.Field("mIsMoveToTargetPos", mIsMoveToTargetPos);
    reader.Field("mTargetPos", mTargetPos);
    reader.Field("mIsResRotate", mIsResRotate);
    reader.Field("mImmuneLineAttack", mImmuneLineAttack);
    reader.Field("mIsDelayAim", mIsDelayAim);
    reader.Field("mDelayAimTimer", mDelayAimTimer);
    reader.Field("mIsFixX", mIsFixX);
    reader.Field("mOffsetX", mOffsetX);
    reader.Field("mOffsetXRange", mOffsetXRange);
    reader.Field("mIsFixY", mIsFixY);
    reader.Field("mOffsetY", mOffsetY);
    reader.Field("mOffsetYRange", mOffsetYRange);
    reader.Field("mIsSurroundMode", mIsSurroundMode);
    reader.Field("mSurroundStartDir", mSurroundStartDir);
    reader.Field("mSurroundSpeedDir", mSurroundSpeedDir);
    reader.Field("mSurroundRange", mSurroundRange);
    reader.Field("mIsChangeRange", mIsChangeRange);
    // Written as [start, end]; the order of the two ends is not checked.
    reader.Field("mChangeRangeLimit", mChangeRangeLimit);
    reader.Field("mChangeRangeSpeed", mChangeRangeSpeed);
    reader.Field("mIsSurroundSelfRotation", mIsSurroundSelfRotation);
    reader.Field("mSurroundSelfRotation", mSurroundSelfRotation);
    reader.Field("mIsChangeRotationBySpeedDir", mIsChangeRotationBySpeedDir);
    reader.Field("mIsSelfSurround", mIsSelfSurround);
    reader.Field("mSelfSurroundSpeedDir", mSelfSurroundSpeedDir);
    reader.Field("mSelfSurroundRange", mSelfSurroundRange);
    reader.Field("mSelfSurroundNum", mSelfSurroundNum);
    reader.Field("mSelfSurroundStartDir", mSelfSurroundStartDir);
    reader.Field("mIsUseYinYang", mIsUseYinYang);
    reader.Resource("mBulletYinRes", mBulletYinRes);
    reader.Resource("mBulletYangRes", mBulletYangRes);
    reader.Field("mIsBoomerangMode", mIsBoomerangMode);
    reader.Field("mBoomerangSpeed", mBoomerangSpeed);
    reader.Field("mBoomerangSelfRotation", mBoomerangSelfRotation);
    reader.Field("mIsContagionMode", mIsContagionMode);
    reader.Field("mCanContagionMaxNum", mCanContagionMaxNum);
    reader.Field("mContagionTargetNum", mContagionTargetNum);
    reader.Field("mContagionProbability", mContagionProbability);
    reader.Field("mContagionRange", mContagionRange);
    reader.Field("mCanContagionMinNum", mCanContagionMinNum);
    reader.Field("mContagionDivisionProbability", mContagionDivisionProbability);
    reader.Field("mIsChainMode", mIsChainMode);
    reader.Field("mIsDestroyWithCreater", mIsDestroyWithCreater);
    reader.Field("mIsUseTriggerBullets", mIsUseTriggerBullets);
    ReadHierarchyType(reader, "mBattleObjectHierarchyType", mBattleObjectHierarchyType);
    reader.Field("mIsSpecialRes", mIsSpecialRes);
    reader.Resource("mSpecialBulletRes", mSpecialBulletRes);
    reader.Resource("mSpecialBoomRes", mSpecialBoomRes);
    using T = TriggerBulletsType;
    reader.Enum("mTriggerBulletsType", mTriggerBulletsType,
                {{"None", T::None},
                 {"Immediately", T::Immediately},
                 {"Delay", T::Delay},
                 {"Interval", T::Interval},
                 {"Hit", T::Hit}});
    reader.Field("mTriggerBulletsIntervalTime", mTriggerBulletsIntervalTime);
    reader.Field("mTriggerBulletsProbability", mTriggerBulletsProbability);
    // The children go into a new list that then replaces the old one. Reading into the existing
    // list would change the children of every clone that shares it. When "mBullets" is absent the
    // template still gets an empty list, never a null pointer, which BulletTemplateCheck relies
    // on.
    auto children = std::make_shared<CommonBulletList>();
    ReadList(reader, "mBullets", *children);
    mBullets = std::move(children);
}
