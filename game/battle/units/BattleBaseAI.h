#pragma once
#include <vector>

class BattleSkillData;
class BattleUnitObjectData;

// A unit's AI: the unit steps it every frame it may think. The base fighter walks nowhere: it
// faces the field's centre and attacks when its base attack is ready.
class BattleBaseAI {
  public:
    explicit BattleBaseAI(BattleUnitObjectData* owner) : mOwner(owner) {}
    virtual ~BattleBaseAI() = default;

    virtual void Init() {}
    virtual void BattleUpdate(float time);
    virtual bool IsHaveEnemyIsRange(float /*range*/) const { return true; }

    // The ready skill of the AI's list (check range at least 2) with the highest priority; ties
    // keep the earlier one.
    BattleSkillData* GetCanUseSkill() const;
    BattleUnitObjectData* Owner() const { return mOwner; }
    std::vector<BattleSkillData*>& AiSkillList() { return mAiSkillList; }

    BattleUnitObjectData* mOwner;
    std::vector<BattleSkillData*> mAiSkillList;
};
