/*
 * Names attribute ids for use as keys into the attribute maps of the derived views. AttributeType
 * is only declared ahead, without enumerators, so each name is a cast number that has to agree
 * with the battle units' own value.
 */
#pragma once
#include "model/MantisProperty.h"

// The attribute ids that the rules compute; the battle units define the full set.
struct MantisAttributes {
    static constexpr AttributeType Attack = static_cast<AttributeType>(101);
    static constexpr AttributeType MaxHp = static_cast<AttributeType>(201);
    static constexpr AttributeType AttackSpeed = static_cast<AttributeType>(203);
    static constexpr AttributeType CurHunger = static_cast<AttributeType>(207);
    static constexpr AttributeType MaxOffLineTime = static_cast<AttributeType>(209);
    static constexpr AttributeType MantisSellExpPercent = static_cast<AttributeType>(210);
    static constexpr AttributeType MantisFallGoldPercent = static_cast<AttributeType>(211);
    static constexpr AttributeType MoveSpeed = static_cast<AttributeType>(9001);
};
