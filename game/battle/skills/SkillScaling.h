#pragma once
#include <initializer_list>

#include "skill_assets/FormulaType.h"

class BattleUnitObjectData;
enum class AttributeType : int;

// How the named skills scale a setting by their caster's skill attributes and the skill level.
class SkillScaling {
  public:
    // The power factor: 1 plus the sum of the attributes (1 when none is named).
    static float PowerFactor(const BattleUnitObjectData& creater,
                             std::initializer_list<AttributeType> attributes);
    // A power setting times the factor.
    static float Power(float value, const BattleUnitObjectData& creater,
                       std::initializer_list<AttributeType> attributes) {
        return value * PowerFactor(creater, attributes);
    }
    // A count setting plus the attribute truncated toward zero.
    static int Count(int value, const BattleUnitObjectData& creater, AttributeType attribute);
    // Growth by level: above level 1, Addition adds the step per level and Multiplication multiplies
    // by it per level; None, or level 1 and below, leaves the value.
    static float Level(float value, float step, FormulaType formula, int level);
};
