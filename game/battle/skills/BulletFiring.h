#pragma once
#include <functional>
#include <optional>

#include "battle/units/BattleObjectTypes.h"

class CommonBulletConfig;
enum class AttributeType : int;

// What a named projectile skill chooses of the common firing steps: its extra count, its rewrites
// of each copy (and of the rebuilt children), the optional coin toss, evolution, trigger draw,
// creator link and auto-aim, its damage rate and band.
struct BulletFiring {
    // The animation is triggered only when the template's mIsChangeAnim is set (else always).
    bool animationOnlyWhenChangeAnim = false;
    int additionalCount = 0;
    std::function<void(CommonBulletConfig&)> rewrite;
    // Mirrors the copy's start direction on a draw of 5000 or below.
    bool coinToss = false;
    // The evolution attribute of the member's element: when the creator's is not 0 the copy (and its
    // rebuilt children) take their special views.
    std::optional<AttributeType> evolution;
    // The copy's children rebuilt from its first child: this many clones, each rewritten (none when
    // the member has no rebuild).
    std::optional<int> childCount;
    std::function<void(CommonBulletConfig&)> rewriteChild;
    // Drops the projectile when a draw exceeds the copy's mBulletTriggerProbability.
    bool triggerDraw = false;
    bool linkCreater = false;
    bool autoAim = false;
    float damageRate = 1;
    std::optional<BattleObjectHierarchyType> band;
};
