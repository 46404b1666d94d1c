#pragma once

namespace Vorn::Combat {

// Who runs a script: it tells a unit finder which units of the execution data it may choose from.
enum class ActionExcutionReason {
    None = 0,
    Behavior = 1,
    SkillRelease = 2,
    Buff = 3,
};

// Base of the finders, actions, event data and behaviours; a definition built for a reason passes
// it on to the finders and actions it makes.
class ExcutionReason {
  public:
    ExcutionReason() = default;
    explicit ExcutionReason(ActionExcutionReason reason) : mReason(reason) {}
    virtual ~ExcutionReason() = default;

    ActionExcutionReason mReason = ActionExcutionReason::None;
};

}  // namespace Vorn::Combat
