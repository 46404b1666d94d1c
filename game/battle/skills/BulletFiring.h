#pragma once
#include <functional>
#include <optional>

#include "battle/units/ExecutionParameters.h"
#include "skill_assets/BattleObjectTypes.h"

class BattleBulletObjectData;
class CommonBulletConfig;
enum class AttributeType : int;

// What a named projectile skill chooses of the common firing steps: its count, its rewrites of
// each copy (and of the rebuilt children), the optional coin toss, evolution, trigger draw,
// creator link and auto-aim, where each projectile goes, its damage rate and band.
struct BulletFiring {
    // The animation is triggered only when the template's mIsChangeAnim is set (else always).
    bool animationOnlyWhenChangeAnim = false;
    int additionalCount = 0;
    // The count itself, instead of the templates' plus the additional count (storms of a fixed size).
    std::optional<int> count;
    // Rewrites copy `index` of `count`.
    std::function<void(CommonBulletConfig&, int index, int count)> rewrite;
    // Mirrors the copy's start direction on a draw of 5000 or below.
    bool coinToss = false;
    // The evolution attribute of the member's element: when the creator's is not 0 the copy (and its
    // rebuilt children) take their special views.
    std::optional<AttributeType> evolution;
    // The copy's children rebuilt from its first child: this many clones, each rewritten with its
    // index (none when the member has no rebuild).
    std::optional<int> childCount;
    std::function<void(CommonBulletConfig&, int index)> rewriteChild;
    // Drops the projectile when a draw exceeds the copy's mBulletTriggerProbability.
    bool triggerDraw = false;
    // The direction argument of projectile `index` of `count`, instead of the skill's direction.
    std::function<float(int index, int count)> direction;
    // Handed to the projectile set-up (a target point it may take).
    const ExecutionParameters* parameters = nullptr;
    // Moves projectile `index` after the placement rule.
    std::function<void(BattleBulletObjectData&, int index)> place;
    bool linkCreater = false;
    bool autoAim = false;
    float damageRate = 1;
    std::optional<BattleObjectHierarchyType> band;
};
