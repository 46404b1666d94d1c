#pragma once
#include "combat_framework/TriggerDataBase.h"

namespace Vorn::Combat {

class SkillDataObject;

// A skill release event: the skill released.
class TriggerDataReleaseSkill : public TriggerDataBase {
  public:
    const SkillDataObject* mSkillData = nullptr;
};

}  // namespace Vorn::Combat
