#pragma once
#include "skill_assets/combat/ActionTag.h"

namespace Vorn::Combat {

// Goes on with the actions after the first tag of its name.
class ActionGotoTag : public ActionTag {
  public:
    static inline const ActionAttribute kAttribute{"跳转标签", 1, "ActionExecutionEntity"};
    using ActionTag::ActionTag;
    const ActionAttribute& Attribute() const override { return kAttribute; }
};

}  // namespace Vorn::Combat
