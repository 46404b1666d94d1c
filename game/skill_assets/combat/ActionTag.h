#pragma once
#include <string>

#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/ActionBase.h"

namespace Vorn::Combat {

// Marks a place in an action list that a jump can name.
class ActionTag : public ActionBase {
  public:
    static inline const ActionAttribute kAttribute{"添加标签", 0, "ActionExecutionEntity"};
    using ActionBase::ActionBase;
    const ActionAttribute& Attribute() const override { return kAttribute; }

    void ReadFields(SkillAssetReader& reader) override {
        ActionBase::ReadFields(reader);
        reader.Field("Tag", Tag);
    }

    std::string Tag;
};

}  // namespace Vorn::Combat
