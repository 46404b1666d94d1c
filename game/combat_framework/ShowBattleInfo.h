#pragma once
#include <string>
#include "engine/ui/FieldTable.h"

#include "engine/core/Math.h"
#include "framework/CustomBehaviour.h"
#include "skill_assets/combat/DamageRangeConfig.h"

namespace Vorn::Combat {

class UnitEntity;
class SkillDataObject;

// The battle's read-outs: damage, misses and skill names through hooks a scene fills, and the
// damage-range preview.
class ShowBattleInfo : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    static inline ShowBattleInfo* Instance = nullptr;

    bool mIsShowDamageRange = false;
    std::string mShowPrefab;  // template key of the range preview
    float mDefaultShowTime = 0.2f;
    bool mIsShowSkillName = false;

    void Awake() override;
    void OnDestroy() override;

    static void ShowDamage(UnitEntity* unitEntity, int damage, bool crit);
    static void ShowMiss(UnitEntity* unitEntity);
    // Only while the instance's mIsShowSkillName is set.
    static void ShowSkillName(UnitEntity* unitEntity, const SkillDataObject* skillData);
    // Does nothing: the preview is reached through the instance only.
    static void ShowDamageRange(engine::Vector3 position, float rotation,
                                const DamageRangeConfig& damageRangeConfig, float showTime);

    // Shows the range under the battle root for showTime (mDefaultShowTime when not positive; kept
    // for good when both are not positive).
    void _showDamageRange(engine::Vector3 position, float rotation,
                          const DamageRangeConfig& damageRangeConfig, float showTime);

  protected:
    virtual void _showDamage(UnitEntity* /*unitEntity*/, int /*damage*/, bool /*crit*/) {}
    virtual void _showMiss(UnitEntity* /*unitEntity*/) {}
    virtual void _showSkillName(UnitEntity* /*unitEntity*/, const SkillDataObject* /*skillData*/) {}
};

}  // namespace Vorn::Combat
