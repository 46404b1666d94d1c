/*
 * Reads a framework skill's template, leaving the script inside it to FrameworkAssetReader.
 */
#include "skill_assets/SkillConfig_ActionList.h"

#include "skill_assets/SkillAssetReader.h"
#include "skill_assets/combat/FrameworkAssetReader.h"

namespace Vorn::Combat {

void SkillConfig_ActionList::ReadFields(SkillAssetReader& reader) {
    // Fills the base's InfoLabel; the member of the same name in this class is not touched.
    SkillConfigBase::ReadFields(reader);
    reader.Object("mEventData", [this](SkillAssetReader& script) {
        FrameworkAssetReader::ReadEventData(script, mEventData);
    });
}

}  // namespace Vorn::Combat
