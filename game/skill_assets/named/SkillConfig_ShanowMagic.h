#pragma once
#include <string>

#include "skill_assets/SkillConfig_Common.h"

// The template of a timed cast: a shadow placed at a point plays its own cast animation and
// releases the skill's projectile templates at a key time; the cast lasts mMagicNeedTime.
class SkillConfig_ShanowMagic : public SkillConfig_Common {
  public:
    static constexpr const char* kClassName = "SkillConfig_ShanowMagic";

    SkillConfig_ShanowMagic() { InfoLabel = "残影施法技能"; }
    const char* ClassName() const override { return kClassName; }
    void ReadFields(Vorn::Combat::SkillAssetReader& reader) override;

    std::string mShadowMagicRes;
    std::string mMagicActionName;
    float mMagicActionTime = 0;
    float mMagicNeedTime = 0;
    float mMagicKeyTime = 0;
};
