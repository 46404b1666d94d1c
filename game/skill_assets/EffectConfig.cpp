/*
 * Reads one release effect from a skill asset, leaving absent fields at their defaults.
 */
#include "skill_assets/EffectConfig.h"

#include "skill_assets/SkillAssetReader.h"

namespace Vorn::Combat {

void EffectConfig::ReadFields(SkillAssetReader& reader) {
    // Enable is inherited from ToggleClass, not declared in EffectConfig.
    reader.Field("Enable", Enable);
    reader.Resource("EffectRes", EffectRes);
    reader.Field("IsAttachUnit", IsAttachUnit);
    using V = Vorn::Combat::ViewPointType;
    // Here the plain name ViewPointType means the field, so the alias above reaches the type by
    // its full name; LayerOrder needs the same.
    reader.Enum("ViewPointType", ViewPointType,
                {{"Root", V::Root},
                 {"HardTop", V::HardTop},
                 {"Body", V::Body},
                 {"Foot", V::Foot},
                 {"BulletLaunch", V::BulletLaunch},
                 {"WeaponBind", V::WeaponBind}});
    using L = Vorn::Combat::LayerOrder;
    reader.Enum("LayerOrder", LayerOrder,
                {{"Terrain", L::Terrain},
                 {"Foot", L::Foot},
                 {"UnitBody", L::UnitBody},
                 {"Head", L::Head},
                 {"Top", L::Top}});
    reader.Field("Scale", Scale);
    // Keys and enumeration names match letter by letter, so assets must use these exact spellings,
    // "Froward" included.
    reader.Field("IsAutoDestory", IsAutoDestory);
    reader.Field("AutoDestoryTime", AutoDestoryTime);
    using D = EffectDirectionType;
    reader.Enum("EffectDirection", EffectDirection,
                {{"None", D::None}, {"Froward", D::Froward}, {"Backward", D::Backward}});
}

}  // namespace Vorn::Combat
