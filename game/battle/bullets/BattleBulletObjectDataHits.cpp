/*
 * Deals a projectile's blows and makes what comes of them: impact effects, child projectiles and
 * spread copies. Contact, delayed and periodic strikes all pass through UpdateCollision into
 * AttackEnemy, which takes the blow from the view, so a projectile without a view hits nothing.
 * Children get a changed clone of that blow, while spread copies share both the blow and the hit
 * list with their source. New views are set up in full before they join the scene, because
 * ownership leaves this code at that point.
 */
#include <cmath>

#include "battle/bullets/BattleBulletObjectData.h"
#include "battle/bullets/BattleBulletObjectUnit.h"
#include "battle/effects/BattleEffectObjectData.h"
#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/units/BattleHurtData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "model/GameFunction.h"
#include "model/SafeMath.h"
#include "skill_assets/CommonBulletConfig.h"
#include "skill_assets/SkillConfig_Common.h"

namespace {

// Chances out of 10000 are drawn as an integer from 1 to 9999.
int DrawChance() {
    return BattleWorld::Chapter().RandomRange(1, 10000);
}

// An effect view of a template at a point, added to the scene; its record for further settings.
BattleEffectObjectData* ShowEffect(const std::string& res, float scale, engine::Vector3 pos) {
    std::unique_ptr<BattleEffectObjectUnit> view =
        BattleEffectObjectUnit::CreateEffectUnitByObj(res, 0, scale);
    if (!view) return nullptr;
    // The record is fetched before the view is moved away, as the pointer is empty afterwards.
    // Null comes back both when no view could be made and when the scene did not take it, so
    // callers must test the result.
    BattleEffectObjectData* record = view->Effect();
    record->SetPos(pos);
    return BattleEffectObjectUnit::AddToScene(std::move(view)) ? record : nullptr;
}

// A new projectile view of a template, or none (logged) when it cannot be made.
std::unique_ptr<BattleBulletObjectUnit> MakeView(std::shared_ptr<CommonBulletConfig> config,
                                                 const SkillConfig_Common& skill, float dir) {
    // The template is held by shared pointer and not copied here: MakeChild passes a fresh clone,
    // MakeSpreadCopy the very template of its source. A view that fails its set-up is destroyed on
    // return.
    auto view = std::make_unique<BattleBulletObjectUnit>();
    if (!view->InitByConfig(std::move(config), skill, dir, nullptr)) return nullptr;
    return view;
}

}  // namespace

BattleObjectCampType BattleBulletObjectData::OpposingCamp() const {
    // Based on the projectile's own camp, whereas UpdateCollision prefers the camp of the attacker
    // named in the blow.
    return BattleWorld::GetEnemyCampType(mCampType);
}

void BattleBulletObjectData::UpdateCollision(float /*time*/) {
    BattleBulletObjectUnit* view = View();
    if (!view || !view->mBattleHurtData) return;
    // A homing projectile tests its target alone and flies past other units. If AsUnit yields no
    // unit for the target, nothing is struck.
    if (mCommonBulletConfig->mIsAppointTargetEnemy) {
        if (BattleUnitObjectData* target = BattleUnitObjectData::AsUnit(mTargetEnemy)) AttackEnemy(*target);
        return;
    }
    const BattleUnitObjectData* attacker = view->mBattleHurtData->mAttacker;
    const BattleObjectCampType camp = attacker ? attacker->mCampType : mCampType;
    const std::vector<BattleUnitObjectData*>& hostile =
        BattleWorld::Chapter().GetCampUnitList(BattleWorld::GetEnemyCampType(camp));
    // A blow may add units (a death-triggered summon): index loop, size re-read.
    for (size_t i = 0; i < hostile.size(); ++i) AttackEnemy(*hostile[i]);
}

bool BattleBulletObjectData::IsAlreadyAttack(const BattleUnitObjectData& unit) const {
    return BattleWorld::IsUnitInList(unit, *mAlreadyAttackUnit);
}

bool BattleBulletObjectData::IsNeedAttackEnemy(const BattleUnitObjectData& unit) const {
    // With repeat hits allowed the list is not consulted, though AttackEnemy still adds to it.
    return mCommonBulletConfig->mCanAttackRepeatEnemy || !IsAlreadyAttack(unit);
}

void BattleBulletObjectData::AddAttackUnit(BattleUnitObjectData* unit) {
    // There is no test for duplicates, so a unit hit twice stands in the list twice. Spread copies
    // that share the list see the entry at once.
    mAlreadyAttackUnit->push_back(unit);
}

void BattleBulletObjectData::ShowBoom() const {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    if (!config.mBoomRes.empty()) ShowEffect(config.mBoomRes, config.mBoomScale, mPos);
}

void BattleBulletObjectData::AttackEnemy(BattleUnitObjectData& unit) {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    BattleBulletObjectUnit* view = View();
    if (!view || !view->mBattleHurtData) return;
    if (!unit.mCanBulletHurt || !IsNeedAttackEnemy(unit) || !unit.IsEnableAttacked()) return;
    // The range itself is outside: with a range of 30, a unit at 29.9 is hit and one at 30 is not.
    // A range of 0 hits nothing.
    if (!(GameFunction::getDistanceByPoint(mPos, unit.BodyPos()) < config.mCollisionRange)) return;
    // The record may go with the struck unit's death events: keep it for the whole blow.
    const std::shared_ptr<BattleHurtData> hurt = view->mBattleHurtData;
    // A contact hit shows its impact per struck unit; a delayed strike shows one for the whole
    // strike, in UpdateDelayDamage.
    if (IsContact()) ShowBoom();
    // The total counts the damage carried by the blow, taken before the unit reacts, not the
    // health it loses. Other camps are not counted.
    if (mCampType == BattleObjectCampType::PLAYER)
        BattleWorld::Chapter().AddDpsParameter(mBelongSkill, SafeMath::ToInt(hurt->mDamage));
    unit.Onhurt(*hurt);
    mAlreadyAttackEnemyNum += 1;
    AddAttackUnit(&unit);
    // With a limit of 2 the first hit returns here and the second goes on to spread, release
    // children and end. Delayed and periodic projectiles return here on every hit.
    if (!IsContact() || mAlreadyAttackEnemyNum < config.mBulletCanAttackEnemyNum) return;
    // The struck unit is already in the hit list, so the search for spread targets passes over it.
    ContagionSelf();
    if (config.mIsUseTriggerBullets && config.mTriggerBulletsType == TriggerBulletsType::Hit)
        CreateTriggerBullets();
    Finish();
}

void BattleBulletObjectData::UpdateDelayDamage(float time) {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    mDelayDamageTimer += time;
    // The flag makes this a single strike, though the timer goes on growing. With a delay of 1 and
    // frames of 0.4 it falls in the third frame, at 1.2.
    if (mDelayDamageTimer < config.mDelayDamageTime || mIsAlreadyDelayDamage) return;
    // Spread and children are started here because AttackEnemy leaves them out for delayed hits.
    // They come before the strike, so units it is about to hit can still be chosen as spread
    // targets.
    ContagionSelf();
    if (config.mIsUseTriggerBullets && config.mTriggerBulletsType == TriggerBulletsType::Hit)
        CreateTriggerBullets();
    UpdateCollision(time);
    if (config.mBulletDamageType == BulletDamageType::Delay) ShowBoom();
    mIsAlreadyDelayDamage = true;
}

void BattleBulletObjectData::UpdateIntervalDamage(float time) {
    const float period = mCommonBulletConfig->mIntervalDamageTime;
    mIntervalDamageTimer += time;
    if (mIntervalDamageTimer < period) return;
    // The remainder is kept, and one call strikes once at most. Whether a unit can be hit again in
    // a later period still depends on mCanAttackRepeatEnemy.
    mIntervalDamageTimer -= period;
    UpdateCollision(time);
}

void BattleBulletObjectData::FirstInit() {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    if (config.mIsUseTriggerBullets && config.mTriggerBulletsType == TriggerBulletsType::Immediately)
        CreateTriggerBullets();
}

void BattleBulletObjectData::CreateTriggerBullets() {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    const float p = config.mTriggerBulletsProbability;
    // Both 0 and 1 mean certain and draw no number, so 0 does not switch the children off. At 0.5
    // the draw must be below 5000.
    if (p != 0 && p != 1 && !(p * 10000 > static_cast<float>(DrawChance()))) return;
    // The list is walked by index: a child made here never joins it, but keep to one rule for lists.
    const CommonBulletList& children = *config.mBullets;
    for (size_t i = 0; i < children.size(); ++i) MakeChild(*children[i]);
}

void BattleBulletObjectData::MakeChild(const CommonBulletConfig& child) {
    // A clone is needed because the damage rate is written to it below; the template in the
    // parent's list stays as it was.
    std::shared_ptr<CommonBulletConfig> fresh = child.MakeClone();
    // The child gets a skill record of its own that carries the parent's skill id as its name.
    auto skill = std::make_shared<SkillConfig_Common>();
    skill->mIsBulletMoveDirWithCreater = false;
    skill->mDefaultBulletScale = -1;
    skill->mDefaultBoomScale = -1;
    skill->Name = mBelongSkill;
    std::unique_ptr<BattleBulletObjectUnit> view = MakeView(fresh, *skill, 0);
    if (!view) return;
    BattleBulletObjectData* record = view->Bullet();
    // Keeps the new skill record alive with the projectile, since the template pointer beside it
    // owns nothing.
    record->mOwnedSkillConfig = skill;
    record->SetPosWithOutZ({mPos.x + fresh->mOffsetX, mPos.y + fresh->mOffsetY, 0});
    record->mCampType = mCampType;
    record->mCreater = this;
    if (const BattleBulletObjectUnit* parent = View(); parent && parent->mBattleHurtData) {
        auto hurt = std::make_shared<BattleHurtData>();
        // The copy lets the child's damage change without touching the parent's blow. A rate of 0
        // counts as 1, and fractions round up: 15 at a rate of 0.5 gives 8.
        hurt->Clone(*parent->mBattleHurtData);
        if (fresh->mAdditionalDamageRate == 0) fresh->mAdditionalDamageRate = 1;
        hurt->mDamage = std::ceil(hurt->mDamage * fresh->mAdditionalDamageRate);
        view->mBattleHurtData = std::move(hurt);
    }
    BattleWorld& world = BattleWorld::Chapter();
    if (fresh->mIsAutoAimTarget)
        if (BattleBaseObjectData* unit = world.GetOneNearestEnemyByPos(record->mPos, OpposingCamp())) {
            // The heading is taken before the child may be moved onto the target; after that move
            // the two points differ just by the offset and the angle would mean little.
            record->mMoveDir = GetMoveAngle(record->mPos, unit->mPos);
            if (fresh->mIsStartPosByAimTarget)
                record->SetPosWithOutZ({unit->mPos.x + fresh->mOffsetX, unit->mPos.y + fresh->mOffsetY, 0});
        }
    if (fresh->mIsChainMode) {
        // A chain link points from its final place back to the parent, replacing any aimed
        // heading, and is stretched to the gap: a distance of 50 gives an x scale of 5.
        record->mMoveDir = GetMoveAngle(record->mPos, mPos);
        if (engine::GameObject* obj = view->mObj.Get())
            obj->GetTransform().localScale = {GameFunction::getDistanceByPoint(record->mPos, mPos) / 10, 1,
                                              1};
    }
    BattleBulletObjectUnit::AddToScene(std::move(view));
}

void BattleBulletObjectData::ContagionSelf() {
    const CommonBulletConfig& config = *mCommonBulletConfig;
    if (!config.mIsContagionMode || mAlreadyContagionNum >= config.mCanContagionMaxNum) return;
    const int r = DrawChance();
    // Below the minimum generation the spread is certain; from there on it needs luck. With a
    // minimum of 1, the first projectile always passes this test and its copies pass at 0.3 when
    // the draw is 3000 or less.
    if (mAlreadyContagionNum >= config.mCanContagionMinNum &&
        !(config.mContagionProbability * 10000 >= static_cast<float>(r)))
        return;
    // A list of its own, because making copies below edits the hit list that the search was given.
    const std::vector<BattleUnitObjectData*> candidates =
        BattleWorld::Chapter().GetCanAttackBattleEnemyListInRangeWithoutTarget(
            mPos, config.mContagionRange, *mAlreadyAttackUnit, OpposingCamp());
    // A negative target number becomes 0 before the cast, which would otherwise turn it into a
    // huge count. Five candidates and a target number of 3 serve three.
    const size_t served =
        std::min(candidates.size(), static_cast<size_t>(std::max(config.mContagionTargetNum, 0)));
    for (size_t i = 0; i < served; ++i) {
        // Each candidate has its own draw, and a failed one uses up its place: no later candidate
        // moves up.
        if (!(config.mContagionDivisionProbability * 10000 >= static_cast<float>(DrawChance()))) continue;
        if (!mSkillConfig_Common) continue;
        // One copy is made per projectile of the skill, so three served candidates and two
        // projectiles give up to six copies.
        for (const std::shared_ptr<CommonBulletConfig>& j : mSkillConfig_Common->mBullets)
            MakeSpreadCopy(*candidates[i], *j);
    }
}

void BattleBulletObjectData::MakeSpreadCopy(BattleUnitObjectData& candidate, const CommonBulletConfig& j) {
    const SkillConfig_Common& skill = *mSkillConfig_Common;
    // The copy flies by this projectile's own template; j supplies the offsets and the aiming
    // flags.
    std::unique_ptr<BattleBulletObjectUnit> view = MakeView(
        mCommonBulletConfig, skill, skill.mIsBulletMoveDirWithCreater ? 0 : skill.mDefaultBulletMoveDir);
    if (!view) return;
    BattleBulletObjectData* copy = view->Bullet();
    copy->mOwnedSkillConfig = mOwnedSkillConfig;
    const engine::Vector2 start = skill.mDefaultBulletStartPos;
    // Starts at this projectile or at a fixed point. In the remaining case the place from the
    // view's set-up stands, unless the aiming below moves it.
    if (skill.mIsStartWithCreater)
        copy->SetPosWithOutZ({mPos.x + start.x + j.mOffsetX, mPos.y + start.y + j.mOffsetY, 0});
    else if (!skill.mIsBulletPosWithEnemy)
        copy->SetPosWithOutZ({start.x + j.mOffsetX, start.y + j.mOffsetY, 0});
    copy->mCampType = mCampType;
    copy->mCreater = this;
    copy->mAlreadyContagionNum = mAlreadyContagionNum + 1;
    // Drops the oldest hit so that unit can be struck again, but keeps at least the latest: [A, B]
    // becomes [B]. The list is shared, so the change reaches this projectile and its earlier
    // copies too.
    if (mAlreadyAttackUnit->size() > 1) mAlreadyAttackUnit->erase(mAlreadyAttackUnit->begin());
    copy->mAlreadyAttackUnit = mAlreadyAttackUnit;
    if (j.mIsAutoAimTarget) {
        copy->mMoveDir = GetMoveAngle(copy->mPos, candidate.mPos);
        if (j.mIsStartPosByAimTarget)
            copy->SetPosWithOutZ(
                {candidate.mPos.x + start.x + j.mOffsetX, candidate.mPos.y + start.y + j.mOffsetY, 0});
    }
    // The blow is shared, not cloned as in MakeChild, so the copy deals the same damage and a
    // change to one would show in both.
    if (const BattleBulletObjectUnit* parent = View()) view->mBattleHurtData = parent->mBattleHurtData;
    // Read before the view is handed over, since the record is no longer held by this code
    // afterwards.
    const engine::Vector3 at = copy->mPos;
    BattleBulletObjectUnit::AddToScene(std::move(view));
    if (!skill.mIsOtherRes) return;
    if (BattleEffectObjectData* effect = ShowEffect(skill.mOtherRes, skill.mOtherResScale, at)) {
        effect->mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
        effect->mNeedDisappearTime = skill.mOtherResTime;
    }
}
