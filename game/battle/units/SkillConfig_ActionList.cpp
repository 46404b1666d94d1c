/*
 * Reads the action-list template's settings: the base class's fields first, then the nested
 * mEventData object, which is passed to the combat framework's own reader.
 */
#include "battle/units/SkillConfig_ActionList.h"

#include "battle/units/SkillAssetReader.h"
#include "combat_framework/FrameworkAssetReader.h"

namespace Vorn::Combat {

void SkillConfig_ActionList::ReadFields(SkillAssetReader& reader) {
    SkillConfigBase::ReadFields(reader);
    reader.Object("mEventData", [this](SkillAssetReader& script) {
        FrameworkAssetReader::ReadEventData(script, mEventData);
    });
}

}  // namespace Vorn::Combat
