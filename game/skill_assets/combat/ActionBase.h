#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "skill_assets/combat/ClassAttribute.h"
#include "skill_assets/combat/ExcutionReason.h"

namespace Vorn::Combat {

class SkillAssetReader;
class UnitFinder;

using ActionAttribute = ClassAttribute;

// One step of an action list. Its class's attribute gives its label, its kind code and the
// execution class that runs it.
class ActionBase : public ExcutionReason {
  public:
    // Reason None and no performing unit.
    ActionBase();
    // Its performer's finder is made for the same reason.
    explicit ActionBase(ActionExcutionReason reason);

    int64_t UniqueId = 0;
    bool Enable = true;
    bool mWaitEnd = true;
    std::shared_ptr<UnitFinder> mExcutorUnit;

    virtual const ActionAttribute& Attribute() const = 0;
    virtual std::string Label() const { return Attribute().Type; }
    // The class's own fields of an asset; the list reader sets the id, reason and performer.
    virtual void ReadFields(SkillAssetReader& reader);
    int ActionType() const { return Attribute().Order; }
};

}  // namespace Vorn::Combat
