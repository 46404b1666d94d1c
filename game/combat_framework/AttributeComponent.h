#pragma once
#include <cstdint>
#include <unordered_map>

#include "combat_framework/Component.h"
#include "skill_assets/combat/AttributeType.h"

namespace Vorn::Combat {

class UnitEntity;

// A unit's attributes as integers. Writing a part recomputes its final value; attack speed sets
// the attack interval and maximum hit points carry the hit points with them.
class AttributeComponent : public Component {
  public:
    std::unordered_map<int, int> NumericDic;
    UnitEntity* mOwnerUnit = nullptr;
    float mAttackInterval = 2.0f;

    void Setup(std::any initData) override;
    using Component::Update;
    // Recomputes the final value the part key belongs to; finals and Hp are left as stored.
    void Update(int numericType);

    int Get(AttributeType type) const { return Get(static_cast<int>(type)); }
    int Get(int key) const;
    void Set(AttributeType type, int value) { Set(static_cast<int>(type), value); }
    void Set(int key, int value);
    // Changes hit points within [0, MaxHP]; nothing for an immune unit or one at 0.
    void AddHP(int hp);

  private:
    void FollowMaxHp(int oldMax, int newMax);
};

}  // namespace Vorn::Combat
