/*
 * Reads the two settings that all skill templates share, ahead of each subclass's own.
 */
#include "skill_assets/SkillConfigBase.h"

#include "skill_assets/SkillAssetReader.h"

namespace Vorn::Combat {

void SkillConfigBase::ReadFields(SkillAssetReader& reader) {
    reader.Field("Name", Name);
    reader.Field("InfoLabel", InfoLabel);
}

}  // namespace Vorn::Combat
