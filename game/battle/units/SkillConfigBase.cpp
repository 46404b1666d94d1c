#include "battle/units/SkillConfigBase.h"

#include "battle/units/SkillAssetReader.h"

namespace Vorn::Combat {

void SkillConfigBase::ReadFields(SkillAssetReader& reader) {
    reader.Field("Name", Name);
    reader.Field("InfoLabel", InfoLabel);
}

}  // namespace Vorn::Combat
