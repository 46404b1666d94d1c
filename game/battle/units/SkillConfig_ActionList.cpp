#include "battle/units/SkillConfig_ActionList.h"

#include "battle/units/SkillAssetReader.h"

namespace Vorn::Combat {

void SkillConfig_ActionList::ReadFields(SkillAssetReader& reader) {
    SkillConfigBase::ReadFields(reader);
    reader.Raw("ActionList", ActionList);
}

}  // namespace Vorn::Combat
