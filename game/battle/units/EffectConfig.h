#pragma once
#include <string>

#include "combat_framework/ToggleClass.h"

namespace Vorn::Combat {

class SkillAssetReader;

// A release effect of the combat framework's own skill execution; the battle runtime only holds it.
struct EffectConfig : ToggleClass {
    std::string EffectRes;
    bool IsAttachUnit = false;
    int ViewPointType = 0;
    int LayerOrder = 0;
    float Scale = 1;
    bool IsAutoDestory = true;
    float AutoDestoryTime = 2;
    int EffectDirection = 0;

    void ReadFields(SkillAssetReader& reader);
};

}  // namespace Vorn::Combat
