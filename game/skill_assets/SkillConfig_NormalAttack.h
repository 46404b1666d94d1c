#pragma once
#include <string>

#include "skill_assets/AttackType.h"
#include "skill_assets/SkillConfigBase.h"

namespace Vorn::Combat {
class SkillAssetReader;
}

// The melee template: after its wind-up the attack animation plays and, from mDamageCheckTime into
// the execute stage on, the lock-on target alone or every hostile unit within mDamageRange is hit,
// each at most once per use. Resources are asset index keys ("" for none); times are seconds.
class SkillConfig_NormalAttack : public Vorn::Combat::SkillConfigBase {
  public:
    static constexpr const char* kClassName = "SkillConfig_NormalAttack";

    SkillConfig_NormalAttack() { InfoLabel = "近战普攻模版"; }
    const char* ClassName() const override { return kClassName; }
    void ReadFields(Vorn::Combat::SkillAssetReader& reader) override;

    AttackType mAttackType = AttackType::NONE;
    float mDefaultDamageRate = 1;
    float mDamageCheckTime = 0;
    float mDamageRange = 1;
    std::string mDefaultHitRes;
    bool mIsHitWithBeattacker = false;
    std::string mActionName;
    bool mIsTrackPlayer = false;
    bool mIsNeedActionOver = false;
    std::string mOverActionName;
    float mNeedTime = 0;
    float mStartMoveTime = 0;
    float mMoveSpeed = 0;
    bool mIsOnlyAttackTarget = false;
    bool mIsMoveDirWithCreater = false;
    float mMoveDir = 0;
    bool mIsTalk = false;
    float mTalkDelayTime = 0;
    std::string mTalkString;
    bool mIsExploder = false;
    float mBehindShakeTime = 0.2f;
    float mAfterShakeTime = 0.3f;
    bool mIsHaveSelfEffect = false;
    std::string mSelfEffectRes;
    float mSelfEffectTime = 0;
    bool mIsSameEffectDirWithCreater = false;
    bool mIsChangeResWithY = false;
    std::string mSelfEffectResDown;
    bool mIsHaveAttackEffect = false;
    std::string mAttackEffectRes;
    float mAttackEffectTime = 0;
    float mAttackEffectDis = 0;
};
