#pragma once
#include <string>

#include "skill_assets/combat/EffectDirectionType.h"
#include "skill_assets/combat/LayerOrder.h"
#include "skill_assets/combat/ToggleClass.h"
#include "skill_assets/combat/ViewPointType.h"

namespace Vorn::Combat {

class SkillAssetReader;

// A release effect of the combat framework's own skill execution; the battle runtime only holds it.
// The enumeration fields name their types in full: the fields carry the same names.
struct EffectConfig : ToggleClass {
    std::string EffectRes;
    bool IsAttachUnit = false;
    Vorn::Combat::ViewPointType ViewPointType = Vorn::Combat::ViewPointType::Root;
    Vorn::Combat::LayerOrder LayerOrder = Vorn::Combat::LayerOrder::Terrain;
    float Scale = 1;
    bool IsAutoDestory = true;
    float AutoDestoryTime = 2;
    EffectDirectionType EffectDirection = EffectDirectionType::None;

    void ReadFields(SkillAssetReader& reader);
};

}  // namespace Vorn::Combat
