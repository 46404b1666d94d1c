#pragma once
#include <string>
#include <vector>

#include "skill_assets/AttributeBuffData.h"
#include "skill_assets/BattleObjectTypes.h"
#include "skill_assets/SkillConfigBase.h"

// The attribute skill's template: after mAttributeBuffDataTime into the execute stage its records
// are applied to the targets each names, as running buffs or instant changes (an Hp change heals).
// Resources are asset index keys ("" for none); times are seconds.
class SkillConfig_CommonBuff : public Vorn::Combat::SkillConfigBase {
  public:
    static constexpr const char* kClassName = "SkillConfig_CommonBuff";

    SkillConfig_CommonBuff() { InfoLabel = "通用属性技能配置"; }
    const char* ClassName() const override { return kClassName; }
    void ReadFields(Vorn::Combat::SkillAssetReader& reader) override;

    float mNeedTime = 0;
    bool mIsTalk = false;
    bool mIsHaveSelfEffect = false;
    std::string mSelfEffectRes;
    float mSelfEffectTime = 0;
    float mSelfEffectScale = 0;
    BattleObjectHierarchyType mSelfEffectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    bool mIsSameEffectDirWithCreater = false;
    bool mIsChangeResWithY = false;
    std::string mSelfEffectResDown;
    float mAttributeBuffDataTime = 0;
    std::vector<AttributeBuffData> mAttributeBuffDataList;
    float mTalkDelayTime = 0;
    std::string mTalkString;
    float mBehindShakeTime = 0.2f;
    float mAfterShakeTime = 0.3f;
    bool mIsChangeAnim = false;
    std::string mActionName = "Attack";
};
