/*
 * Gives each new action a generated id and reads the switches that actions share.
 */
#include "skill_assets/combat/ActionBase.h"

#include "framework/IdGenerater.h"
#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/UnitFinder.h"

namespace Vorn::Combat {

// mExcutorUnit stays null here until someone sets it, unlike in the constructor below.
ActionBase::ActionBase() : UniqueId(IdGenerater::GenerateId()) {}

ActionBase::ActionBase(ActionExcutionReason reason)
    : ExcutionReason(reason),
      UniqueId(IdGenerater::GenerateId()),
      mExcutorUnit(std::make_shared<UnitFinder>(reason)) {}

void ActionBase::ReadFields(SkillAssetReader& reader) {
    reader.Field("Enable", Enable);
    reader.Field("mWaitEnd", mWaitEnd);
}

}  // namespace Vorn::Combat
