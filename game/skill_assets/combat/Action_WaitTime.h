#pragma once
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/ActionBase.h"

namespace Vorn::Combat {

// Runs as its own execution that ends after its time; always built for a behaviour.
class Action_WaitTime : public ActionBase {
  public:
    static inline const ActionAttribute kAttribute{"等待时间", 1, "ActionExecution_WaitTime"};
    Action_WaitTime() : ActionBase(ActionExcutionReason::Behavior) {}
    const ActionAttribute& Attribute() const override { return kAttribute; }

    void ReadFields(SkillAssetReader& reader) override {
        ActionBase::ReadFields(reader);
        reader.Field("mWaitTime", mWaitTime);
    }

    float mWaitTime = 0;
};

}  // namespace Vorn::Combat
