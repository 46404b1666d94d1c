#pragma once
#include <string>

#include "skill_assets/AttributeType.h"
#include "skill_assets/BattleObjectTypes.h"
#include "skill_assets/EffectTargetType.h"
#include "skill_assets/FormulaType.h"
#include "skill_assets/Range.h"

namespace Vorn::Combat {
class SkillAssetReader;
}

// The designer's record of one attribute change that a buff skill grants: an instant change or a
// running buff, its amount at skill level 1 and its growth, its uniqueness and stacking, and the
// effect shown on each target. The view template is an asset index key ("" for none).
class AttributeBuffData {
  public:
    // Reads a record object of a skill asset; attributes by number or by base name.
    void ReadFields(Vorn::Combat::SkillAssetReader& reader);

    EffectTargetType mEffectTargetType = EffectTargetType::Self;
    float mEffectTargetRange = 0;
    AttributeType mAttributeType = AttributeType::Attack;
    bool mIsSpecialAttributeValue = false;
    AttributeType mSpecialAttributeType = AttributeType::Attack;
    float mAttributeValue = 0;
    FormulaType mLevelChangeFormulaType = FormulaType::None;
    float mLevelChangeValue = 0;
    bool mIsBuff = false;
    bool mIsUniqueness = false;
    std::string mUniquenessId;
    float mDuration = -1;
    bool mIsStackable = false;
    int mCanStackableNum = 1;
    bool mIsBeneficial = false;
    bool mIsHaveEffectRes = false;
    std::string mEffectRes;
    float mEffectResTimer = 0;
    float mEffectResScale = 0;
    bool mIsFixX = false;
    float mOffsetX = 0;
    Vorn::Combat::Range mOffsetXRange;
    bool mIsFixY = false;
    float mOffsetY = 0;
    Vorn::Combat::Range mOffsetYRange;
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    bool mIsFollowUnit = false;
};
