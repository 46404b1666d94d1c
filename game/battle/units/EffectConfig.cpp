/*
 * Loads an effect's settings by passing each member to the reader under its own key; the effect
 * asset goes through Resource, the plain values through Field.
 */
#include "battle/units/EffectConfig.h"

#include "battle/units/SkillAssetReader.h"

namespace Vorn::Combat {

void EffectConfig::ReadFields(SkillAssetReader& reader) {
    reader.Field("Enable", Enable);
    reader.Resource("EffectRes", EffectRes);
    reader.Field("IsAttachUnit", IsAttachUnit);
    reader.Field("ViewPointType", ViewPointType);
    reader.Field("LayerOrder", LayerOrder);
    reader.Field("Scale", Scale);
    reader.Field("IsAutoDestory", IsAutoDestory);
    reader.Field("AutoDestoryTime", AutoDestoryTime);
    reader.Field("EffectDirection", EffectDirection);
}

}  // namespace Vorn::Combat
