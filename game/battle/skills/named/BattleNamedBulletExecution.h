#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/BulletFiring.h"
#include "engine/core/Math.h"

class BattleBaseObjectData;
class BattleBulletObjectData;
class BattleUnitObjectData;
class CommonBulletConfig;
enum class AttributeType : int;

// A named projectile skill: keeps its first template's collision range when set up, and fires in
// its first execute frame with the common firing steps on the member's choices, then recovers.
// Members name their choices in MakeFiring and scale with the creator's skill attributes.
class BattleNamedBulletExecution : public BattleSkillExecution {
  public:
    // The first template's collision range and the default projectile scale (nobody reads it).
    void Init() override;
    void ExecuteUpdate(float time) override;

    float mBaseDamageRange = 0;
    float mBaseScale = 1;

  protected:
    virtual BulletFiring MakeFiring() = 0;

    // The creator's attribute value (0 without a creator).
    float A(AttributeType type) const;
    // 1 plus the sum of the attributes.
    float Factor(std::initializer_list<AttributeType> attributes) const;
    // The attribute truncated toward zero.
    int Int(AttributeType type) const;
    // The template's mDefaultDamageRate times the factor of the attributes.
    float RateTimes(std::initializer_list<AttributeType> attributes) const;
    int TemplateCount() const;
    // Projectile i of a fan of n, 20 degrees apart and centred on the firing direction.
    static float FanDir(int index, int count) { return static_cast<float>((1 - count) * 10 + 20 * index); }
    // The point one unit from the creator along its facing (180 for LEFT, else 0).
    engine::Vector2 AheadOfCreater() const;
    // The lock-on target's point, else the creator's.
    engine::Vector2 TargetOrCreaterPos() const;
    // The creator's point (x and y).
    engine::Vector2 CreaterPos() const;
    // Moves each projectile by a uniform offset within ±range on x, then one on y.
    static std::function<void(BattleBulletObjectData&, int)> ScatterAround(float range);
    // A piece rebuilt from the first child: range, size and blast scaled, and as many hits as its
    // projectile (whose count the piece-making members leave as the template's).
    std::function<void(CommonBulletConfig&, int)> BurningPiece(std::function<float(float)> scale) const;
    // The thunder system's choices: evolution by ThunderSystemEvolution on the copy and on its one
    // rebuilt child.
    static void UseThunderSystem(BulletFiring& firing);
    // The thunder system's child probability: the value plus ThunderSystemChainProbability.
    float GetProbability(float value) const;
    // The chapter battle's enemies nearest to the player side, at most num (logged).
    std::vector<BattleUnitObjectData*> NearestEnemies(int num) const;
    // The direction from the creator to the object.
    float DirectionTo(const BattleBaseObjectData& object) const;
    // Moves every projectile to the point.
    static std::function<void(BattleBulletObjectData&, int)> PlaceAt(engine::Vector2 point);

    // Where balls with satellites fly: from "StartPos" (the creator's point without one) toward
    // "EndPos" (the lock-on target's point, else one unit ahead of the creator), so that they never
    // aim from a point at itself.
    struct BallPath {
        engine::Vector2 start;
        float direction = 0;
    };
    static constexpr const char* kBallStartEffect = "LeiQiuStart";
    static constexpr float kBallStartEffectTime = 1.2f;
    // The path of the balls, with the start effect shown at its start.
    BallPath StartBalls() const;
    // Ball i leaves after 1 s, then one every 0.2 s.
    static float BallDelay(int index) { return 1 + 0.2f * static_cast<float>(index); }

    // A 2D point parameter, or the fallback when the starter gave none.
    engine::Vector2 PointParameter(const char* key, engine::Vector2 fallback) const;
};
