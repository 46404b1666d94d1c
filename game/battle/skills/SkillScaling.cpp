/*
 * Turns caster attributes and skill level into multipliers, counts and grown values, keeping no
 * state of its own.
 */
#include "battle/skills/SkillScaling.h"

#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/Saturate.h"

float SkillScaling::PowerFactor(const BattleUnitObjectData& creater,
                                std::initializer_list<AttributeType> attributes) {
    float factor = 1;
    // Attributes add up before they multiply anything: 0.2 and 0.3 give 1.5, not 1.2 * 1.3 = 1.56.
    for (AttributeType attribute : attributes) factor += creater.Attribute(attribute);
    return factor;
}

int SkillScaling::Count(int value, const BattleUnitObjectData& creater, AttributeType attribute) {
    return value + Saturate(creater.Attribute(attribute));
}

float SkillScaling::Level(float value, float step, FormulaType formula, int level) {
    const int k = level - 1;
    // With value 10, step 2 and level 3, k is 2: Addition gives 14, Multiplication 40.
    if (k <= 0) return value;
    switch (formula) {
        case FormulaType::Addition:
            return value + static_cast<float>(k) * step;
        case FormulaType::Multiplication:
            for (int i = 0; i < k; ++i) value *= step;
            return value;
        case FormulaType::None:
            break;
    }
    return value;
}
