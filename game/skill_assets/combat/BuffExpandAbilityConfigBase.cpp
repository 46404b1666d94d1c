/*
 * Reads the field that the base declares; expansions with more fields can override this.
 */
#include "skill_assets/combat/BuffExpandAbilityConfigBase.h"

#include "skill_assets/SkillAssetReader.h"

namespace Vorn::Combat {

void BuffExpandAbilityConfigBase::ReadFields(SkillAssetReader& reader) {
    reader.Field("mTriggerIntervalTime", mTriggerIntervalTime);
}

}  // namespace Vorn::Combat
