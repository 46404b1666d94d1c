#pragma once
#include <string>

#include "skill_assets/BattleObjectTypes.h"

enum class BattlefieldEffectType : int {
    UnitEffect = 1,            // acts on each unit of its camp
    BattlefieldExecution = 2,  // a skill execution running for the whole battle
};

// An effect on a whole camp: a skill execution for the battle, or a per-unit effect.
struct BattlefieldEffectData {
    void Init(const std::string& id) { mBattlefieldEffectId = id; }

    std::string mBattlefieldEffectId;
    BattleObjectCampType mCampType{};
    BattlefieldEffectType mBattlefieldEffectType{};
    std::string mSkill;          // skill of the execution (BattlefieldExecution)
    std::string mAttributeType;  // attribute to raise (UnitEffect); nothing reads it yet
    std::string mAttributeUp;    // amount of the raise; nothing reads it yet
    std::string mUnit;           // unit id of the execution's owner (BattlefieldExecution)
};
