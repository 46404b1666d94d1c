#pragma once
#include <string>

#include "skill_assets/combat/ActionBase.h"

namespace Vorn::Combat {

// Holds the walk for a fixed or a random time.
class ActionDelayTime : public ActionBase {
  public:
    static inline const ActionAttribute kAttribute{"延迟时间", 2, "ActionExecutionEntity"};
    using ActionBase::ActionBase;
    const ActionAttribute& Attribute() const override { return kAttribute; }
    // "延迟时间：[<DelayTime>]秒".
    std::string Label() const override;
    void ReadFields(SkillAssetReader& reader) override;

    bool IsRandomTime = false;
    float DelayTime = 0;
    float DelayTimeMin = 0;
    float DelayTimeMax = 0;
};

}  // namespace Vorn::Combat
