/*
 * Reads the contagion template's own settings, a per-level minimum number and its formula type,
 * after the common skill fields.
 */
#include "battle/skills/named/SkillConfig_ContagionSystem.h"

#include "battle/skills/FormulaTypeField.h"
#include "battle/units/SkillAssetReader.h"

void SkillConfig_ContagionSystem::ReadFields(Vorn::Combat::SkillAssetReader& reader) {
    SkillConfig_Common::ReadFields(reader);
    reader.Field("mCanContagionMinNumByLevel", mCanContagionMinNumByLevel);
    ReadFormulaType(reader, "mCanContagionMinNumFormulaType", mCanContagionMinNumFormulaType);
}
