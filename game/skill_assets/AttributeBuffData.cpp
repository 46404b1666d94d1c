/*
 * Fills one buff record from a skill asset, field by field, through the reader it is given.
 * Attributes take a number or a name, the target type is matched against a list of names, and
 * formula and hierarchy types go through shared helpers.
 */
#include "skill_assets/AttributeBuffData.h"

#include "skill_assets/FormulaTypeField.h"
#include "skill_assets/HierarchyTypeField.h"
#include "skill_assets/SkillAssetReader.h"

using Vorn::Combat::SkillAssetReader;

namespace {

// An attribute id written as its number or as a base name of the attribute table.
void ReadAttribute(SkillAssetReader& reader, std::string_view name, AttributeType& value) {
    nlohmann::json item;
    reader.Raw(name, item);
    // A null item leaves the value alone, so the record's default stays.
    if (item.is_null()) return;
    if (item.is_number_integer()) {
        // The number is not looked up in the name table, because part codes are valid too and the
        // table lists only base names; id 5, for example, has 501 as its base part.
        value = static_cast<AttributeType>(item.get<int>());
        return;
    }
    if (item.is_string())
        for (const AttributeTypeName& entry : kAttributeTypeNames)
            if (entry.name == item.get<std::string>()) {
                // The match is exact and case-sensitive, and it yields the whole attribute's id,
                // not a part code.
                value = static_cast<AttributeType>(entry.id);
                return;
            }
    // Reached by an unknown name or by another kind of JSON, such as 1.5; the value is left
    // unchanged.
    reader.Fail(name, "未知的属性 " + item.dump());
}

}  // namespace

void AttributeBuffData::ReadFields(SkillAssetReader& reader) {
    using E = EffectTargetType;
    reader.Enum("mEffectTargetType", mEffectTargetType,
                {{"Self", E::Self},
                 {"OneRandomTeammate", E::OneRandomTeammate},
                 {"AllTeammate", E::AllTeammate},
                 {"AllTeammateInRange", E::AllTeammateInRange},
                 {"HeaviestInjuryTeammate", E::HeaviestInjuryTeammate}});
    reader.Field("mEffectTargetRange", mEffectTargetRange);
    ReadAttribute(reader, "mAttributeType", mAttributeType);
    reader.Field("mIsSpecialAttributeValue", mIsSpecialAttributeValue);
    // Read whatever mIsSpecialAttributeValue says; nothing here ties the two together.
    ReadAttribute(reader, "mSpecialAttributeType", mSpecialAttributeType);
    reader.Field("mAttributeValue", mAttributeValue);
    ReadFormulaType(reader, "mLevelChangeFormulaType", mLevelChangeFormulaType);
    reader.Field("mLevelChangeValue", mLevelChangeValue);
    reader.Field("mIsBuff", mIsBuff);
    reader.Field("mIsUniqueness", mIsUniqueness);
    reader.Field("mUniquenessId", mUniquenessId);
    reader.Field("mDuration", mDuration);
    reader.Field("mIsStackable", mIsStackable);
    reader.Field("mCanStackableNum", mCanStackableNum);
    reader.Field("mIsBeneficial", mIsBeneficial);
    reader.Field("mIsHaveEffectRes", mIsHaveEffectRes);
    reader.Resource("mEffectRes", mEffectRes);
    reader.Field("mEffectResTimer", mEffectResTimer);
    reader.Field("mEffectResScale", mEffectResScale);
    // The flag, the single offset and the range are all read regardless of the flag's value, and
    // the Y fields below work the same way.
    reader.Field("mIsFixX", mIsFixX);
    reader.Field("mOffsetX", mOffsetX);
    reader.Field("mOffsetXRange", mOffsetXRange);
    reader.Field("mIsFixY", mIsFixY);
    reader.Field("mOffsetY", mOffsetY);
    reader.Field("mOffsetYRange", mOffsetYRange);
    ReadHierarchyType(reader, "mBattleObjectHierarchyType", mBattleObjectHierarchyType);
    reader.Field("mIsFollowUnit", mIsFollowUnit);
}
