#pragma once
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/AIConditionBase.h"

namespace Vorn::Combat {

class UnitEntity;

// True when having no target is what IsNull asks for; the argument is the target (UnitEntity*).
class AICondition_TargetNull : public AIConditionBase {
  public:
    static inline const AIConditionAttribute kAttribute{"目标为空", 1, ""};
    const AIConditionAttribute& Attribute() const override { return kAttribute; }
    bool IsTrue(const std::any& argument) const override {
        auto* const* unit = std::any_cast<UnitEntity*>(&argument);
        return (!unit || !*unit) == IsNull;
    }

    void ReadFields(SkillAssetReader& reader) override { reader.Field("IsNull", IsNull); }

    bool IsNull = true;
};

}  // namespace Vorn::Combat
