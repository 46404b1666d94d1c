/*
 * Defines a behaviour whose work is a single script. The behaviour and its script both start with
 * the reason Behavior; the base fields are read first, then the nested script with its actions.
 */
#pragma once
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/BehaviorBase.h"
#include "skill_assets/combat/EventData.h"
#include "skill_assets/combat/FrameworkAssetReader.h"

namespace Vorn::Combat {

// A behaviour that runs one script.
class BehaviorNormal : public BehaviorBase {
  public:
    // DefinitionRegistry::Register copies this member by name into the class's entry.
    static inline const BehaviorAttribute kAttribute{"普通行为", 0, "BehaviorNormalExecution"};
    BehaviorNormal()
        : BehaviorBase(ActionExcutionReason::Behavior), mEventData(ActionExcutionReason::Behavior) {}
    const BehaviorAttribute& Attribute() const override { return kAttribute; }

    void ReadFields(SkillAssetReader& reader) override {
        BehaviorBase::ReadFields(reader);
        reader.Object("mEventData", [this](SkillAssetReader& item) {
            FrameworkAssetReader::ReadEventData(item, mEventData);
        });
    }

    EventData mEventData;
};

}  // namespace Vorn::Combat
