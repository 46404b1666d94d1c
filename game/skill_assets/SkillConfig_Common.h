/*
 * Declares the settings of the generic projectile skill together with the values they have before
 * an asset is read. ReadFields overwrites the members by their names as text, and ClassName tells
 * the registry and the validator which kind of template they hold. A new setting needs both a
 * member here and a line in ReadFields, or it keeps its default.
 */
#pragma once
#include <string>

#include "engine/core/Math.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/FormulaType.h"
#include "skill_assets/SkillConfigBase.h"

namespace Vorn::Combat {
class SkillAssetReader;
}

// The generic skill template: wind-up, an execute stage that fires its projectile templates once,
// recovery; and the base of every named projectile skill's template. Resources are asset index keys
// of view templates ("" for none); times are seconds, angles degrees.
class SkillConfig_Common : public Vorn::Combat::SkillConfigBase {
  public:
    // CheckBullets compares against this text to tell the generic template from a named one. A
    // derived class must therefore override ClassName, or it counts as generic and skips that
    // check.
    static constexpr const char* kClassName = "SkillConfig_Common";

    // InfoLabel belongs to the base, so it cannot appear in the initialiser list and is assigned
    // in the body, replacing the base's default. The constructor of a derived class runs later and
    // can set its own label.
    SkillConfig_Common() { InfoLabel = "通用技能模版"; }
    const char* ClassName() const override { return kClassName; }
    void ReadFields(Vorn::Combat::SkillAssetReader& reader) override;

    float mDefaultDamageRate = 1;
    float mDefaultDamageRateByLevel = 0;
    FormulaType mDefaultDamageRateFormulaType = FormulaType::None;
    bool mIsShowOtherLevelValue = false;
    float mScaleByLevel = 0;
    FormulaType mScaleFormulaType = FormulaType::None;
    float mSurroundSpeedByLevel = 0;
    FormulaType mSurroundSpeedFormulaType = FormulaType::None;
    float mSurroundNumByLevel = 0;
    FormulaType mSurroundNumFormulaType = FormulaType::None;
    float mDamageRange = 1;
    std::string mDefaultBulletRes;
    float mDefaultBulletScale = 1;
    std::string mDefaultBoomRes;
    float mDefaultBoomScale = 1;
    bool mDefaultBoomAngleByBullet = false;
    BulletDamageType mDefaultBulletDamageType = BulletDamageType::None;
    bool mIsStartWithCreater = true;
    bool mIsSameDirWithCreater = true;
    engine::Vector2 mDefaultBulletStartPos;
    bool mIsBulletMoveDirWithCreater = false;
    bool mIsBulletPosWithEnemy = false;
    bool mIsBulletMoveTargetPosWithCreater = false;
    float mDefaultBulletMoveDir = 0;
    bool mIsChangeAnim = false;
    std::string mActionName = "Attack";
    float mBehindShakeTime = 0.2f;
    float mAfterShakeTime = 0.3f;
    float mNeedTime = 0;
    bool mIsOtherRes = false;
    std::string mOtherRes;
    float mOtherResTime = 0;
    float mOtherResScale = 1;
    bool mIsTalk = false;
    float mTalkDelayTime = 0;
    std::string mTalkString;
    bool mIsHaveSelfEffect = false;
    std::string mSelfEffectRes;
    float mSelfEffectTime = 0;
    bool mIsSameEffectDirWithCreater = false;
    bool mIsChangeResWithY = false;
    std::string mSelfEffectResDown;
    // Empty until an asset fills it, which CheckBullets accepts for this class but reports for a
    // named one.
    CommonBulletList mBullets;
};
