/*
 * Extends the common skill settings with a per-level count and its formula type, both read after
 * the base class's fields.
 */
#include "skill_assets/named/SkillConfig_ContagionSystem.h"

#include "skill_assets/FormulaTypeField.h"
#include "skill_assets/SkillAssetReader.h"

void SkillConfig_ContagionSystem::ReadFields(Vorn::Combat::SkillAssetReader& reader) {
    SkillConfig_Common::ReadFields(reader);
    reader.Field("mCanContagionMinNumByLevel", mCanContagionMinNumByLevel);
    ReadFormulaType(reader, "mCanContagionMinNumFormulaType", mCanContagionMinNumFormulaType);
}
