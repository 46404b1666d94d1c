#pragma once
#include <string>
#include <vector>

#include "skill_assets/Range.h"
#include "skill_assets/SkillConfigBase.h"

// One summon entry: a unit of the enemy table and its offset from the summoner.
struct CommonSummonConfig {
    float mDelayTime = 0;
    float mScale = 1;
    std::string mEnemyId = "gou1";
    bool mIsAroundOwner = true;
    bool mIsAttributeWithCreater = false;
    float mAttributeRatio = 0;
    bool mIsFixX = true;
    float mOffsetX = 0;
    Vorn::Combat::Range mOffsetXRange;
    bool mIsFixY = true;
    float mOffsetY = 0;
    Vorn::Combat::Range mOffsetYRange;
};

// The summon template: after mSummonDelayTime into the execute stage the battle makes one unit per
// entry at the summoner plus the entry's offset, or (random mode) mRandomSummonNum units of the
// first entry at random points around the field origin; the use ends at mNeedTime.
class SkillConfig_CommonSummon : public Vorn::Combat::SkillConfigBase {
  public:
    static constexpr const char* kClassName = "SkillConfig_CommonSummon";

    SkillConfig_CommonSummon() { InfoLabel = "通用召唤技能配置"; }
    const char* ClassName() const override { return kClassName; }
    void ReadFields(Vorn::Combat::SkillAssetReader& reader) override;

    float mSummonDelayTime = 0;
    std::string mActionName;
    float mNeedTime = 0;
    float mTalkDelayTime = 0;
    std::string mTalkString;
    float mBehindShakeTime = 0.2f;
    float mAfterShakeTime = 0.3f;
    bool mIsRandomSummonMode = false;
    float mRandomSummonRange = 0;
    int mRandomSummonNum = 10;
    std::vector<CommonSummonConfig> mSummons;
};
