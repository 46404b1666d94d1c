#pragma once
#include <optional>
#include <vector>

#include "battle/skills/BattleSkillExecution.h"
#include "engine/core/Math.h"

class BattleBaseObjectData;
struct ElementConfig;
class SkillConfig_ElementMastery;

// An element-mastery skill: the stage machine on its own template, with the attack-warning look;
// one execute frame draws an element by weight and a point near the caster inside the battlefield
// from the battle's random source, then recovers. Nothing is made from the draw. The point is
// redrawn at most kMaxPointDraws times; then the last draw is clamped into the field, so a field
// of no size (or no scene) cannot hold the frame.
class BattleElementMasteryExecution : public BattleSkillExecution {
  public:
    static constexpr int kMaxPointDraws = 100;

    void Init() override;
    void FinishExecution() override;
    void BattleUpdate(float time) override;
    void ExecuteUpdate(float time) override;

    // Never filled: the element draw hits nobody.
    std::vector<BattleBaseObjectData*> mAlreadyAttackUnit;
    // The last draw, for whoever makes something of it.
    const ElementConfig* mDrawnElement = nullptr;
    std::optional<engine::Vector3> mDrawnPoint;

  private:
    const SkillConfig_ElementMastery& Config() const;
    const ElementConfig* DrawElement() const;
    float DrawOffset() const;
    engine::Vector3 DrawPoint() const;
};
