#pragma once
#include <vector>

// What the statistics of every mantis and hero share: configuration factors, the upgrade values and
// the handbook and specimen bonuses. Built on first use and dropped whenever the player model
// changes or the derived views are dropped, so the views of a whole collection read them once.
class StatInputs {
  public:
    static const StatInputs& Current();
    static void Drop();

    // (1 + upgrade + handbook bonus) × (1 + specimen bonus of the career) of attack or health.
    float GrowthFactor(bool attack, int career) const;

    float attackRatio = 0;
    double qualityAddition = 0;
    float heroLookPower = 0;
    std::vector<float> unitsAddition;
    std::vector<float> growsPowerBonus;
    std::vector<float> talentPowerBonus;

  private:
    struct CareerFactors {
        int career = 0;
        float attack = 0;
        float hp = 0;
    };
    static StatInputs Build();
    const CareerFactors& FactorsOf(int career) const;

    float mAttackBase = 0;  // 1 + upgrade + handbook bonus
    float mHpBase = 0;
    mutable std::vector<CareerFactors> mCareers;  // filled as careers are asked for
};
