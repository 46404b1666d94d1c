#pragma once
#include <functional>

class BattleBaseObjectUnit;

// What the battle asks of the parts of its scene, which fill these in when they wake: the damage
// numbers and the line distance of the scene's battle settings. While unset a hit shows no number
// and the line distance is the default, as in a scene without those parts.
struct BattleViewHooks {
    static BattleViewHooks& Instance();

    std::function<void(BattleBaseObjectUnit* view, int damage, bool crit)> showDamage;
    std::function<float()> lineDisAdditionBaseDis;
};
