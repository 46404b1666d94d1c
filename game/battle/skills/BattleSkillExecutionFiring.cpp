// The projectile steps of BattleSkillExecution: the generic firing of every template of a
// SkillConfig_Common, and the common firing steps of the named projectile skills.
#include <memory>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/skills/BattleSkillExecution.h"
#include "battle/skills/BulletFiring.h"
#include "battle/units/BattleEffectSpawn.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "framework/Log.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

namespace {

const char* DirectionName(BattleObjectDirectionType direction) {
    switch (direction) {
        case BattleObjectDirectionType::UP:
            return "UP";
        case BattleObjectDirectionType::DOWN:
            return "DOWN";
        case BattleObjectDirectionType::LEFT:
            return "LEFT";
        case BattleObjectDirectionType::RIGHT:
            return "RIGHT";
    }
    // Reached only by a value outside the four cases; the name is used just for the log.
    return "";
}

// Shifts x and y by the start position plus the offset and keeps z: (10, 5) with start (1, 0) and
// offset (0.5, -1) gives (11.5, 4).
engine::Vector3 Offset(engine::Vector3 pos, engine::Vector2 start, float ox, float oy) {
    return {pos.x + start.x + ox, pos.y + start.y + oy, pos.z};
}

}  // namespace

float BattleSkillExecution::FiringDirection() const {
    const SkillConfig_Common& config = CommonConfig();
    if (!config.mIsBulletMoveDirWithCreater) return config.mDefaultBulletMoveDir;
    // The pointer is tested, not the value, so a given direction of 0 is used as it is.
    if (const float* dir = GetParameterAs<float>("MoveDir")) return *dir;
    // A starter without a lock-on target gives no direction: the creator's facing stands in.
    return mCreater && mCreater->CurDirection() == BattleObjectDirectionType::LEFT ? 180.0f : 0.0f;
}

BattleUnitObjectData* BattleSkillExecution::TargetEnemy() const {
    // The parameter holds a pointer, so this is a pointer to a pointer: an absent parameter and
    // one holding null both come back as null.
    const auto* target = GetParameterAs<BattleUnitObjectData*>("TargetEnemy");
    return target ? *target : nullptr;
}

void BattleSkillExecution::FireBullets() {
    const SkillConfig_Common& config = CommonConfig();
    // FireGenericBullet uses mCreater without a check and relies on this return.
    if (!mCreater) return;
    for (size_t i = 0; i < config.mBullets.size(); ++i) FireGenericBullet(config.mBullets[i]);
}

// Creates one projectile, then fills its record in a fixed order: position, camp and creator,
// target, aim, damage. Only then does the battle take it over. If no view or record comes back,
// just this template is skipped.
void BattleSkillExecution::FireGenericBullet(const std::shared_ptr<CommonBulletConfig>& bullet) {
    const SkillConfig_Common& config = CommonConfig();
    BattleWorld& world = BattleWorld::Chapter();
    // The projectile code writes the skill's defaults into the template it is given: a copy keeps
    // the shared asset as it was loaded (the writes are the same for every use, so play is unchanged).
    std::unique_ptr<BattleBulletObjectUnit> view =
        world.CreateBullet(bullet->MakeClone(), config, FiringDirection());
    BattleBulletObjectData* record = view ? view->Bullet() : nullptr;
    if (!record) return;
    const CommonBulletConfig& t = *bullet;
    // An axis takes a random draw only when it is not fixed, x before y, so changing these flags
    // also shifts the later draws of the battle.
    const float ox = t.mIsFixX ? t.mOffsetX : world.RandomRange(t.mOffsetXRange.Start, t.mOffsetXRange.End);
    const float oy = t.mIsFixY ? t.mOffsetY : world.RandomRange(t.mOffsetYRange.Start, t.mOffsetYRange.End);
    // The start position is added to the creator, to the origin or to the target enemy, in that
    // order of precedence. When the enemy is wanted but missing, the record keeps the position it
    // was created with.
    if (config.mIsStartWithCreater) {
        record->SetPosWithOutZ(Offset(mCreater->mPos, config.mDefaultBulletStartPos, ox, oy));
    } else if (!config.mIsBulletPosWithEnemy) {
        record->SetPosWithOutZ(Offset({}, config.mDefaultBulletStartPos, ox, oy));
    } else if (const BattleUnitObjectData* enemy = TargetEnemy()) {
        record->SetPosWithOutZ(Offset(enemy->mPos, config.mDefaultBulletStartPos, ox, oy));
    }
    record->mCampType = mCreater->CampType();
    record->mCreater = mCreater;
    if (config.mIsSameDirWithCreater) {
        Log::Debug(std::string("mIsSameDirWithCreater data.Creater.CurDirection === ") +
                   DirectionName(mCreater->CurDirection()));
        // Only left and right are passed on; a creator facing UP or DOWN gives RIGHT.
        record->mCurDirection = mCreater->CurDirection() == BattleObjectDirectionType::LEFT
                                    ? BattleObjectDirectionType::LEFT
                                    : BattleObjectDirectionType::RIGHT;
    }
    if (t.mIsAppointTargetEnemy) {
        // The appointed target is a player's for ENEMY creators and an enemy's for every other.
        const BattleObjectCampType foe = mCreater->CampType() == BattleObjectCampType::ENEMY
                                             ? BattleObjectCampType::PLAYER
                                             : BattleObjectCampType::ENEMY;
        // Nearest to the creator, not to the projectile, which may start elsewhere.
        record->mTargetEnemy = world.GetOneNearestEnemyByPos(mCreater->mPos, foe);
    }
    // Must follow the placement and the camp above: AutoAim measures from the record's position
    // and picks the opposing camp from its mCampType.
    if (t.mIsAutoAimTarget) AutoAim(*record, t, ox, oy);
    view->mBattleHurtData = mCreater->GetBattleHurtData(GetDamageRate(), nullptr);
    Log::Debug("BattleSkillData.mSkillId === " +
               (mBattleSkillData ? mBattleSkillData->mSkillId : std::string()));
    // Copied while the view is still held here: the record was obtained from the view, which is
    // given away on the next line. Taken after the aim, so the extra effect appears where the
    // projectile really starts.
    const engine::Vector3 pos = record->mPos;
    world.AddBullet(std::move(view));
    ShowOtherRes(pos);
}

void BattleSkillExecution::ShowOtherRes(engine::Vector3 pos) const {
    const SkillConfig_Common& config = CommonConfig();
    if (!config.mIsOtherRes) return;
    BattleEffectSpawn effect;
    effect.res = config.mOtherRes;
    effect.scale = config.mOtherResScale;
    effect.pos = pos;
    effect.band = BattleObjectHierarchyType::BOTTOM_LAYER;
    effect.disappearTime = config.mOtherResTime;
    BattleWorld::Chapter().CreateEffect(effect);
}

void BattleSkillExecution::AutoAim(BattleBulletObjectData& record, const CommonBulletConfig& bullet, float ox,
                                   float oy) const {
    // The aim looks for the camp opposing the projectile's (an enemy's shot aims at the player's side).
    const BattleBaseObjectData* aimed = BattleWorld::Chapter().GetOneNearestEnemyByPos(
        record.mPos, BattleWorld::GetEnemyCampType(record.mCampType));
    // With nobody to aim at, the direction and position set earlier stay.
    if (!aimed) return;
    // The angle is taken before the move below. Afterwards the projectile would sit at the target
    // plus its start offset, and the angle would reflect that offset alone.
    record.mMoveDir = BattleBaseObjectData::GetMoveAngle(record.mPos, aimed->mPos);
    if (bullet.mIsStartPosByAimTarget)
        record.SetPosWithOutZ(Offset(aimed->mPos, CommonConfig().mDefaultBulletStartPos, ox, oy));
}

void BattleSkillExecution::FireCommonBullets(const BulletFiring& firing) {
    const SkillConfig_Common& config = CommonConfig();
    // By default the animation plays whatever the template says; with animationOnlyWhenChangeAnim
    // it also needs mIsChangeAnim.
    if (!isAlreadySetAnim && (!firing.animationOnlyWhenChangeAnim || config.mIsChangeAnim)) {
        TriggerCreaterAnim(config.mActionName);
        isAlreadySetAnim = true;
    }
    // CommonBulletCopy takes the front template and reads the creator's attributes, so both must
    // exist before the loop.
    if (mCreater && !config.mBullets.empty()) {
        // A given count replaces the whole sum: two templates and one additional make 3, while a
        // count of 5 makes 5. Zero or less fires nothing.
        const int count =
            firing.count.value_or(static_cast<int>(config.mBullets.size()) + firing.additionalCount);
        for (int i = 0; i < count; ++i) FireCommonBullet(i, count, firing);
    }
    // Reached even when nothing was fired, so the skill still moves on; mNeedTime plays no part on
    // this path.
    EnterAfterShake();
}

std::shared_ptr<CommonBulletConfig> BattleSkillExecution::CommonBulletCopy(int index, int count,
                                                                           const BulletFiring& firing) const {
    BattleWorld& world = BattleWorld::Chapter();
    std::shared_ptr<CommonBulletConfig> copy = CommonConfig().mBullets.front()->MakeClone();
    // Runs first, so the steps below work on the rewritten values: a start direction rewritten to
    // 30 can still be turned to -30 by the coin toss.
    if (firing.rewrite) firing.rewrite(*copy, index, count);
    // The integer draw runs from 0 to 9999, so 5001 of the 10000 values flip the direction.
    if (firing.coinToss && world.RandomRange(0, 10000) <= 5000) copy->mStartDir = -copy->mStartDir;
    // An attribute value other than 0 switches the looks. Without firing.evolution the attribute
    // is not read.
    const bool evolved = firing.evolution && mCreater->Attribute(*firing.evolution) != 0;
    // Shared by the projectile and its children. It runs after their rewrites, so the special
    // resources replace whatever a rewrite put in mBulletRes or mBoomRes.
    auto evolve = [evolved](CommonBulletConfig& bullet) {
        if (!evolved) return;
        bullet.mBulletRes = bullet.mSpecialBulletRes;
        bullet.mBoomRes = bullet.mSpecialBoomRes;
    };
    evolve(*copy);
    if (firing.childCount && !copy->mBullets->empty()) {
        // The first child is cloned before its list is replaced and serves as the pattern for all
        // new children. Assigning a new list, rather than editing the old one, leaves any other
        // holder of the old list unaffected. A childCount of 0 ends with no children.
        const std::shared_ptr<CommonBulletConfig> child = copy->mBullets->front()->MakeClone();
        copy->mBullets = std::make_shared<CommonBulletList>();
        for (int c = 0; c < *firing.childCount; ++c) {
            std::shared_ptr<CommonBulletConfig> each = child->MakeClone();
            if (firing.rewriteChild) firing.rewriteChild(*each, c);
            evolve(*each);
            copy->mBullets->push_back(each);
        }
    }
    // Drawn last, against the probability as rewritten. With 2500 the draws 0 to 2500 keep the
    // projectile and higher ones drop it; 9999 or more always keeps it.
    if (firing.triggerDraw && world.RandomRange(0, 10000) > copy->mBulletTriggerProbability) return nullptr;
    return copy;
}

void BattleSkillExecution::FireCommonBullet(int index, int count, const BulletFiring& firing) {
    const SkillConfig_Common& config = CommonConfig();
    BattleWorld& world = BattleWorld::Chapter();
    // Worked out before the trigger draw, so firing.direction is called even for a projectile that
    // is then dropped.
    const float direction = firing.direction ? firing.direction(index, count) : FiringDirection();
    std::shared_ptr<CommonBulletConfig> copy = CommonBulletCopy(index, count, firing);
    // A dropped copy ends this index only; the loop in FireCommonBullets goes on with the next
    // one.
    if (!copy) return;
    // The copy is already separate from the shared template, so it is passed on without another
    // clone.
    std::unique_ptr<BattleBulletObjectUnit> view =
        world.CreateBullet(copy, config, direction, firing.parameters);
    BattleBulletObjectData* record = view ? view->Bullet() : nullptr;
    if (!record) return;
    // Placement rule P; a missing target leaves the creator as the anchor.
    const BattleUnitObjectData* enemy = TargetEnemy();
    const bool atEnemy = !config.mIsStartWithCreater && config.mIsBulletPosWithEnemy;
    // Starting with the creator outranks starting at the enemy. With neither setting the anchor is
    // the origin, so the template's start position is used as the position itself.
    const engine::Vector3 anchor = config.mIsStartWithCreater || (atEnemy && !enemy) ? mCreater->mPos
                                   : atEnemy                                         ? enemy->mPos
                                                                                     : engine::Vector3{};
    record->SetPosWithOutZ(Offset(anchor, config.mDefaultBulletStartPos, 0, 0));
    // Runs after the default placement so that it can override it, and before the aim, which
    // measures from the final place.
    if (firing.place) firing.place(*record, index);
    record->mCampType = mCreater->CampType();
    if (firing.linkCreater) record->mCreater = mCreater;
    if (firing.autoAim && copy->mIsAutoAimTarget) {
        // Counts beyond the template list aim without an offset.
        const bool listed = index < static_cast<int>(config.mBullets.size());
        // The projectile is a copy of the first template, but its aim offset comes from the
        // template at its own index: with two templates, index 1 uses the second's offsets and
        // index 2 uses 0.
        const CommonBulletConfig* own = listed ? config.mBullets[static_cast<size_t>(index)].get() : nullptr;
        AutoAim(*record, *copy, own ? own->mOffsetX : 0, own ? own->mOffsetY : 0);
    }
    // The rate comes from the firing settings here, not from GetDamageRate as in the generic
    // firing.
    view->mBattleHurtData = mCreater->GetBattleHurtData(firing.damageRate, nullptr);
    if (firing.band) record->mBattleObjectHierarchyType = *firing.band;
    // The view is empty after the move, so changes to the projectile belong above this line.
    world.AddBullet(std::move(view));
}
