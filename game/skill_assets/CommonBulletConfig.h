#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "skill_assets/BattleObjectTypes.h"
#include "skill_assets/BulletDamageType.h"
#include "skill_assets/Range.h"
#include "skill_assets/TriggerBulletsType.h"

namespace Vorn::Combat {
class SkillAssetReader;
}

class CommonBulletConfig;
// A template's child projectile templates. Clones share the list object, so it is held by pointer.
using CommonBulletList = std::vector<std::shared_ptr<CommonBulletConfig>>;

// The designer's template of one projectile kind, held in a skill template's bullet list and in
// other projectile templates' child lists. Angles are degrees (0 along +x, 90 along +y), distances
// world units, times seconds, chances out of 10000 unless said otherwise. View templates are asset
// index keys ("" for none).
class CommonBulletConfig {
  public:
    // Copies every setting of config; the child list becomes config's own list object.
    void Clone(const CommonBulletConfig& config);
    // A fresh template cloned from this one.
    std::shared_ptr<CommonBulletConfig> MakeClone() const;
    // Reads the settings of one template object of a skill asset.
    void ReadFields(Vorn::Combat::SkillAssetReader& reader);
    // Reads a list of template objects (a skill's or a template's "mBullets") into list.
    static void ReadList(Vorn::Combat::SkillAssetReader& reader, std::string_view name,
                         CommonBulletList& list);

    float mAdditionalDamageRate = 1;
    float mDelayTime = 0;
    bool mIsRandomStartDir = false;
    Vorn::Combat::Range mStartDirRange;
    float mStartDir = 0;
    bool mIsAutoAimTarget = false;
    bool mIsStartPosByAimTarget = false;
    float mStartSpeed = 15;
    bool mIsHaveAcceleration = false;
    float mAccelerationX = 0;
    float mAccelerationY = 0;
    float mDurationTime = 4;
    float mDelayDamageTime = 0;
    float mIntervalDamageTime = 0;
    bool mIsTarget = false;
    float mMoveLen = 0;
    float mScale = 1;
    std::string mBulletRes;
    float mBulletScale = 1;
    std::string mBoomRes;
    float mBoomScale = 1;
    bool mBoomAngleByBullet = false;
    BulletDamageType mBulletDamageType = BulletDamageType::None;
    int mBulletTriggerProbability = 10000;
    int mBulletCanAttackEnemyNum = 1;
    bool mCanAttackRepeatEnemy = false;
    float mCollisionRange = 0.4f;
    bool mIsAppointTargetEnemy = false;
    bool mIsMoveToTargetPos = false;
    engine::Vector2 mTargetPos;
    bool mIsResRotate = true;
    bool mImmuneLineAttack = false;
    bool mIsDelayAim = false;
    float mDelayAimTimer = 0;
    bool mIsFixX = true;
    float mOffsetX = 0;
    Vorn::Combat::Range mOffsetXRange;
    bool mIsFixY = true;
    float mOffsetY = 0;
    Vorn::Combat::Range mOffsetYRange;
    bool mIsSurroundMode = false;
    float mSurroundStartDir = 0;
    float mSurroundSpeedDir = 0;
    float mSurroundRange = 0;
    bool mIsChangeRange = false;
    Vorn::Combat::Range mChangeRangeLimit;
    float mChangeRangeSpeed = 0;
    bool mIsSurroundSelfRotation = false;
    float mSurroundSelfRotation = 0;
    bool mIsChangeRotationBySpeedDir = false;
    bool mIsSelfSurround = false;
    float mSelfSurroundSpeedDir = 0;
    float mSelfSurroundRange = 0;
    int mSelfSurroundNum = 2;
    float mSelfSurroundStartDir = 0;
    bool mIsUseYinYang = false;
    std::string mBulletYinRes;
    std::string mBulletYangRes;
    bool mIsBoomerangMode = false;
    float mBoomerangSpeed = 0;
    float mBoomerangSelfRotation = 0;
    bool mIsContagionMode = false;
    int mCanContagionMaxNum = 3;
    int mContagionTargetNum = 1;
    float mContagionProbability = 1;
    float mContagionRange = 1;
    int mCanContagionMinNum = 1;
    float mContagionDivisionProbability = 1;
    bool mIsChainMode = false;
    bool mIsDestroyWithCreater = false;
    bool mIsUseTriggerBullets = false;
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    bool mIsSpecialRes = false;
    std::string mSpecialBulletRes;
    std::string mSpecialBoomRes;
    TriggerBulletsType mTriggerBulletsType = TriggerBulletsType::None;
    float mTriggerBulletsIntervalTime = 0;
    float mTriggerBulletsProbability = 0;
    std::shared_ptr<CommonBulletList> mBullets = std::make_shared<CommonBulletList>();
};
