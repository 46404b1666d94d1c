#pragma once
#include <string_view>

#include "skill_assets/FormulaType.h"
#include "skill_assets/SkillAssetReader.h"

// Reads a growth formula written by name or by number.
inline void ReadFormulaType(Vorn::Combat::SkillAssetReader& reader, std::string_view name,
                            FormulaType& value) {
    reader.Enum(name, value,
                {{"None", FormulaType::None},
                 {"Addition", FormulaType::Addition},
                 {"Multiplication", FormulaType::Multiplication}});
}
