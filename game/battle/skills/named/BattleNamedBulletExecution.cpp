/*
 * Drives a one-shot bullet skill and supplies the scaling, aiming and placement helpers its
 * subclasses combine. Init must run first, since it stores the reach that subclasses can scale.
 * The execute step then asks MakeFiring for the subclass's choices and passes them straight to
 * FireCommonBullets. The attribute helpers tolerate a missing creator, and the placement helpers
 * return closures that act later on each bullet record.
 */
#include "battle/skills/named/BattleNamedBulletExecution.h"

#include <algorithm>
#include <string>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/skills/SkillScaling.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "battle/units/Saturate.h"
#include "framework/Log.h"
#include "skill_assets/AttributeType.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

void BattleNamedBulletExecution::Init() {
    const SkillConfig_Common& config = CommonConfig();
    mBaseScale = config.mDefaultBulletScale;
    // With no template there is no front element to read, so the range is set to 0 and only a
    // warning is logged.
    if (config.mBullets.empty()) {
        Log::Warning("技能没有子弹模板：" + config.Name);
        mBaseDamageRange = 0;
        return;
    }
    mBaseDamageRange = config.mBullets.front()->mCollisionRange;
}

void BattleNamedBulletExecution::ExecuteUpdate(float /*time*/) {
    // Without a creator nothing is fired and the skill goes straight to recovery. Past this check
    // MakeFiring may rely on mCreater.
    if (!mCreater) {
        EnterAfterShake();
        return;
    }
    FireCommonBullets(MakeFiring());
}

float BattleNamedBulletExecution::A(AttributeType type) const {
    return mCreater ? mCreater->Attribute(type) : 0;
}

float BattleNamedBulletExecution::Factor(std::initializer_list<AttributeType> attributes) const {
    // The neutral factor is 1, so RateTimes gives the plain template rate when there is no
    // creator.
    return mCreater ? SkillScaling::PowerFactor(*mCreater, attributes) : 1;
}

int BattleNamedBulletExecution::Int(AttributeType type) const {
    return Saturate(A(type));
}

float BattleNamedBulletExecution::RateTimes(std::initializer_list<AttributeType> attributes) const {
    return CommonConfig().mDefaultDamageRate * Factor(attributes);
}

int BattleNamedBulletExecution::TemplateCount() const {
    return static_cast<int>(CommonConfig().mBullets.size());
}

engine::Vector2 BattleNamedBulletExecution::CreaterPos() const {
    return mCreater ? engine::Vector2{mCreater->mPos.x, mCreater->mPos.y} : engine::Vector2{};
}

engine::Vector2 BattleNamedBulletExecution::AheadOfCreater() const {
    const engine::Vector2 pos = CreaterPos();
    // Without a creator the facing counts as right.
    const bool left = mCreater && mCreater->CurDirection() == BattleObjectDirectionType::LEFT;
    return {pos.x + (left ? -1.0f : 1.0f), pos.y};
}

engine::Vector2 BattleNamedBulletExecution::TargetOrCreaterPos() const {
    const BattleUnitObjectData* target = TargetEnemy();
    return target ? engine::Vector2{target->mPos.x, target->mPos.y} : CreaterPos();
}

engine::Vector2 BattleNamedBulletExecution::PointParameter(const char* key, engine::Vector2 fallback) const {
    const engine::Vector2* point = GetParameterAs<engine::Vector2>(key);
    return point ? *point : fallback;
}

std::function<void(BattleBulletObjectData&, int)> BattleNamedBulletExecution::ScatterAround(float range) {
    // The range is captured by value because the closure runs after this method has returned. The
    // x draw precedes the y draw, and swapping them would change which offset each axis gets from
    // the same random sequence.
    return [range](BattleBulletObjectData& record, int /*index*/) {
        BattleWorld& world = BattleWorld::Chapter();
        engine::Vector3 pos = record.mPos;
        pos.x += world.RandomRange(-range, range);
        pos.y += world.RandomRange(-range, range);
        record.SetPosWithOutZ(pos);
    };
}

void BattleNamedBulletExecution::UseThunderSystem(BulletFiring& firing) {
    firing.evolution = AttributeType::ThunderSystemEvolution;
    firing.childCount = 1;
}

float BattleNamedBulletExecution::GetProbability(float value) const {
    return value + A(AttributeType::ThunderSystemChainProbability);
}

std::function<void(CommonBulletConfig&, int)> BattleNamedBulletExecution::BurningPiece(
    std::function<float(float)> scale) const {
    // The hit count is read here, once, so all pieces share it; without a template it is 1.
    const int hits =
        CommonConfig().mBullets.empty() ? 1 : CommonConfig().mBullets.front()->mBulletCanAttackEnemyNum;
    // The closure owns the moved scale function, which must hold a target because calling an empty
    // std::function throws.
    return [scale = std::move(scale), hits](CommonBulletConfig& piece, int /*index*/) {
        piece.mCollisionRange = scale(piece.mCollisionRange);
        piece.mBulletScale = scale(piece.mBulletScale);
        piece.mBoomScale = scale(piece.mBoomScale);
        piece.mBulletCanAttackEnemyNum = hits;
    };
}

std::vector<BattleUnitObjectData*> BattleNamedBulletExecution::NearestEnemies(int num) const {
    std::vector<BattleUnitObjectData*> enemies = BattleWorld::Chapter().GetSomePlayerNearestEnemy(num);
    Log::Debug("feishi bulletNum ==== " + std::to_string(num));
    Log::Debug("feishi finish bulletNum ==== " + std::to_string(enemies.size()));
    // The clamp matters for a negative num: with -1 and two enemies the test passes, and casting
    // -1 to size_t would ask for a huge vector.
    if (static_cast<int>(enemies.size()) > num) enemies.resize(static_cast<size_t>(std::max(num, 0)));
    return enemies;
}

float BattleNamedBulletExecution::DirectionTo(const BattleBaseObjectData& object) const {
    // Dereferences mCreater, so call it only when a creator exists, as inside MakeFiring.
    return BattleBaseObjectData::GetMoveAngle(mCreater->mPos, object.mPos);
}

std::function<void(BattleBulletObjectData&, int)> BattleNamedBulletExecution::PlaceAt(engine::Vector2 point) {
    return [point](BattleBulletObjectData& record, int /*index*/) {
        record.SetPosWithOutZ({point.x, point.y, record.mPos.z});
    };
}

BattleNamedBulletExecution::BallPath BattleNamedBulletExecution::StartBalls() const {
    const BattleUnitObjectData* target = TargetEnemy();
    const engine::Vector2 start = PointParameter("StartPos", CreaterPos());
    // With no parameters and no target, a creator at (3, 4) facing left gives a path from (3, 4)
    // to (2, 4).
    const engine::Vector2 end =
        PointParameter("EndPos", target ? engine::Vector2{target->mPos.x, target->mPos.y} : AheadOfCreater());
    BattleEffectSpawn effect;
    effect.res = kBallStartEffect;
    effect.pos = {start.x, start.y, 0};
    effect.band = BattleObjectHierarchyType::BOTTOM_LAYER;
    effect.disappearTime = kBallStartEffectTime;
    BattleWorld::Chapter().CreateEffect(effect);
    return {start, BattleBaseObjectData::GetMoveAngle({start.x, start.y, 0}, {end.x, end.y, 0})};
}
