#pragma once
#include <memory>
#include <string>
#include <vector>

#include "skill_assets/combat/EventExecType.h"
#include "skill_assets/combat/EventTriggerType.h"
#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

class ActionBase;

// A script: an ordered action list with the rule for when a buff runs it.
class EventData : public ExcutionReason {
  public:
    static constexpr const char* kNoActionChosen = "(添加动作)";
    using ExcutionReason::ExcutionReason;

    bool IsEventTrigger = false;
    ::Vorn::Combat::EventExecType EventExecType = ::Vorn::Combat::EventExecType::Now;
    float ExecInterval = 1;
    ::Vorn::Combat::EventTriggerType EventTriggerType = static_cast<::Vorn::Combat::EventTriggerType>(0);
    std::vector<std::shared_ptr<ActionBase>> ActionList;
    std::string ActionTypeName = kNoActionChosen;

    // The labels of every action class, by their order.
    static std::vector<std::string> ActionTypeSelect();
};

}  // namespace Vorn::Combat
