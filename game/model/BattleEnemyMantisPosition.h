#pragma once

// A formation cell and the enemy index placed there; an index of 1000 or more marks the boss.
struct BattleEnemyMantisPosition {
    static constexpr int kBossIndex = 1000;

    int px = 0;
    int py = 0;
    int index = 0;

    bool IsBoss() const { return index >= kBossIndex; }
    bool operator==(const BattleEnemyMantisPosition&) const = default;
};
