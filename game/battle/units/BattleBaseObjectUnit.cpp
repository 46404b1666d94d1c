/*
 * Binds a logic record to its scene object and plays that record's looks frame by frame. Init
 * caches the object's parts, links view and record both ways, and may leave the object hidden
 * until a delay runs out. After that BattleUpdate copies position, steps the hp bar and shader
 * effects, then branches on the record's flags and unit state: entrance, knock-away, death or
 * plain facing. The Start methods set a state and zero its timer, and the private Update methods
 * advance it on later frames. Death and knock-away both end in Retire, which switches the record
 * off and marks the view for destruction.
 */
#include "battle/units/BattleBaseObjectUnit.h"

#include <cmath>

#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleUnitConfig.h"
#include "battle/units/BattleUnitObjectData.h"
#include "battle/units/BattleWorld.h"
#include "battle/units/ObjectPoolData.h"
#include "battle/units/UnitCanvasComponent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "skill_assets/AttributeType.h"

namespace {

using engine::Material;

float Absolute(float x) {
    return std::fabs(x);
}

// Hit points over their maximum; 0 when the maximum is 0 or not a number.
float Ratio(float value, float max) {
    // Both comparisons are false for a NaN as well as for 0, so this one test catches both. A
    // negative maximum still goes on to the division.
    if (!(max > 0) && !(max < 0)) return 0;
    const float ratio = value / max;
    // Catches a NaN value, or infinity over infinity. The result is not clamped: 150 over 100
    // gives 1.5.
    return std::isnan(ratio) ? 0.0f : ratio;
}

// The lambdas hold the handle rather than the raw pointer and test it at each call. With an empty
// handle the tween still runs, but reads 0 and writes nothing.
engine::TweenPtr FadeGroup(const engine::Handle<engine::CanvasGroup>& group, float to, float duration) {
    engine::CanvasGroup* target = group.Get();
    auto tween = engine::Tweens::To<float>([group] { return group ? group->alpha : 0.0f; },
                                           [group](float a) {
                                               if (group) group->alpha = a;
                                           },
                                           to, duration);
    tween->SetTarget(target);
    return tween;
}

}  // namespace

// The status sequence must be killed first, because its callbacks capture this and would write
// into a destroyed view. The record's back pointer is cleared only while it still names this view;
// another view may have taken the record over through its own Init.
BattleBaseObjectUnit::~BattleBaseObjectUnit() {
    if (mSequencestatus) mSequencestatus->Kill();
    if (mBaseObjectData && mBaseObjectData->mBattleBaseObjectUnit == this)
        mBaseObjectData->mBattleBaseObjectUnit = nullptr;
}

// The cast is unchecked and relies on a record of type UNIT really being a BattleUnitObjectData.
// Callers use the null result as their test for records that are not units.
BattleUnitObjectData* BattleBaseObjectUnit::Unit() const {
    if (!mBaseObjectData || mBaseObjectData->mBaseType != BattleBaseObjectType::UNIT) return nullptr;
    return static_cast<BattleUnitObjectData*>(mBaseObjectData);
}

engine::GameObject* BattleBaseObjectUnit::AnimatedObject() const {
    return mAnimator ? mAnimator->GetGameObject() : mObj.Get();
}

// Caches the parts the other methods work on, so it has to run again whenever the scene object is
// replaced, as UpdateMode does.
void BattleBaseObjectUnit::FindParts(engine::GameObject* obj) {
    mObj = obj;
    mAnimator = obj->GetComponentInChildren<engine::Animator>(true);
    mBattleUnitConfig = obj->GetComponent<BattleUnitConfig>();
    if (mAnimator) {
        // Hands the speed kept in the view to the new animator, so swapping the object does not
        // reset it.
        mAnimator->speed = mCurAnimSpeed;
        mAnimator->GetGameObject()->GetTransform().localRotation = 0;
        // With an animator the renderer comes from the animator's own object; without one, the
        // search covers the children.
        mRenderer = mAnimator->GetGameObject()->GetComponent<engine::Renderer>();
    } else {
        mSkeletonAnimation = obj->GetComponentInChildren<engine::SkeletonAnimation>(true);
        mRenderer = obj->GetComponentInChildren<engine::Renderer>(true);
    }
    // Repeats the search when an animator was found, since ChangeAttachment falls back on this
    // skeleton when the config has none.
    if (!mSkeletonAnimation)
        mSkeletonAnimation = obj->GetComponentInChildren<engine::SkeletonAnimation>(true);
}

// FindParts comes first because the material, hp bar and scale steps need the cached parts. A
// needAppear of 0 shows the object at once, and a positive one hides it until BattleUpdate has
// counted it down. A negative one hides it too, but BattleUpdate does not count that down, so it
// stays hidden until Display is called, for example by StartComing.
void BattleBaseObjectUnit::Init(BattleBaseObjectData* data, engine::GameObject* obj, float needAppear) {
    mBaseObjectData = data;
    FindParts(obj);
    data->mBattleBaseObjectUnit = this;
    SetMaterialFloat(Material::kFadeAmount, 0);
    InitUnitData();
    mNeedAppearTimer = needAppear;
    if (mNeedAppearTimer != 0) Hide();
    SetRotation(0);
    data->mIsInitFinish = true;
}

// The new object takes over parent and local position before the old one is destroyed. The bar of
// the new template then starts transparent, with its fill chosen again for the camp.
void BattleBaseObjectUnit::UpdateMode(engine::GameObject* unitMode) {
    engine::GameObject* old = mObj.Get();
    if (old) {
        unitMode->SetParent(old->GetParent());
        unitMode->GetTransform().localPosition = old->GetTransform().localPosition;
        engine::World::Instance().Destroy(old);
    }
    FindParts(unitMode);
    SetHpBarAlpha(0);
    SetHpFillSprite();
}

// Records that are not units keep their bar untouched. For a unit it starts transparent and
// becomes visible through StartHpBarAppear.
void BattleBaseObjectUnit::InitUnitData() {
    if (!Unit()) return;
    SetHpBarAlpha(0);
    SetHpFillSprite();
}

void BattleBaseObjectUnit::SetHpBarAlpha(float alpha) {
    if (mBattleUnitConfig && mBattleUnitConfig->mHpBarObjectCanvasGroup)
        mBattleUnitConfig->mHpBarObjectCanvasGroup->alpha = alpha;
}

// Camps other than PLAYER get the enemy fill.
void BattleBaseObjectUnit::SetHpFillSprite() {
    if (!mBattleUnitConfig || !mBattleUnitConfig->mHpBarValue1 || !mBaseObjectData) return;
    const bool player = mBaseObjectData->mCampType == BattleObjectCampType::PLAYER;
    mBattleUnitConfig->mHpBarValue1->sprite = player ? kPlayerHpFill : kEnemyHpFill;
}

void BattleBaseObjectUnit::SetMaterialFloat(const std::string& name, float value) {
    if (!mRenderer) return;
    for (Material& material : mRenderer->GetMaterials()) material.SetFloat(name, value);
}

// The order matters: position, bar and shader effects are stepped even for an inactive record,
// while entrance, death and facing are reached only by an active one. Position is copied before
// the unit logic below moves the record, so such a move shows on the next frame.
void BattleBaseObjectUnit::BattleUpdate(float time) {
    if (!mBaseObjectData || !mObj) return;
    // While the delay runs, nothing else is updated, and the frame that ends it only calls
    // Display. With a delay of 0.05 and frames of 0.02, the third frame shows the object and the
    // fourth is the first full update.
    if (mNeedAppearTimer > 0) {
        mNeedAppearTimer -= time;
        if (mNeedAppearTimer <= 0) {
            mNeedAppearTimer = 0;
            Display();
        }
        return;
    }
    UpdatePos();
    if (Unit()) UpdateHpBar(time);
    UpdateHurtAnim(time);
    UpdateInfiniteMpAnim(time);
    if (!mBaseObjectData->mIsActive) {
        mObj->SetActive(false);
        return;
    }
    mObj->SetActive(true);
    if (BattleUnitObjectData* unit = Unit()) {
        if (unit->mIsComing) UpdateComing(time);
        // The two state checks return early, so static handling and normal facing are skipped;
        // UpdateHitFlyAnim turns the unit itself.
        if (unit->mCurBattleUnitState == BattleUnitState::HIT_FLY) {
            UpdateHitFlyAnim(time);
            return;
        }
        if (unit->mCurBattleUnitState == BattleUnitState::DEAD) {
            UpdateDeadAnim(time);
            return;
        }
        // Tested after the states above, so for an ordinary unit the start runs once: it sets
        // HIT_FLY or DEAD, and the next frame returns earlier. A boss gets no new state from
        // StartDeadAnim here.
        if (unit->mIsDead) {
            if (unit->mIsHitFly) {
                StartHitFlyAnim();
            } else {
                StartDeadAnim();
            }
        }
    }
    // Freezes the animation through whichever player the object has, with the animator taking
    // precedence over the skeleton.
    if (mBaseObjectData->mIsStatic) {
        if (mAnimator) {
            mAnimator->speed = 0;
        } else if (mSkeletonAnimation) {
            mSkeletonAnimation->timeScale = 0;
        }
    }
    UpdateFacing();
}

void BattleBaseObjectUnit::UpdatePos() {
    if (!mBaseObjectData || !mObj) return;
    engine::Vector3& pos = mBaseObjectData->mPos;
    if (std::isnan(pos.x) || std::isnan(pos.y) || std::isnan(pos.z)) pos = {0, 0, 0};
    mObj->SetWorldPosition(pos);
}

// A positive x scale means facing left. The sign is put on the absolute value, so repeated calls
// do not flip the object: 1.5 facing right becomes -1.5 and stays -1.5 on the next frame. The root
// must be turned before the bar and canvas, which read their parent's sign.
void BattleBaseObjectUnit::UpdateFacing() {
    engine::Vector3& scale = mObj->GetTransform().localScale;
    scale.x = mBaseObjectData->mCurDirection == BattleObjectDirectionType::LEFT ? Absolute(scale.x)
                                                                                : -Absolute(scale.x);
    if (!Unit() || !mBattleUnitConfig) return;
    // The hp bar and the unit canvas (badges, talk, skill names) turn back, so they never read
    // mirrored.
    KeepUnmirrored(mBattleUnitConfig->mHpBarObject.Get());
    if (UnitCanvasComponent* canvas = mBattleUnitConfig->mUnitCanvasComponent.Get())
        KeepUnmirrored(canvas->GetGameObject());
}

// Gives the object the same x sign as its direct parent, so the two multiply to a positive scale.
// With the parent at -1.5 and the object at 0.5, the object becomes -0.5 and the product is 0.75.
void BattleBaseObjectUnit::KeepUnmirrored(engine::GameObject* object) {
    if (!object) return;
    engine::GameObject* parent = object->GetParent();
    engine::Vector3& scale = object->GetTransform().localScale;
    const bool parentPositive = !parent || parent->GetTransform().localScale.x > 0;
    scale.x = parentPositive ? Absolute(scale.x) : -Absolute(scale.x);
    scale.z = 1;
}

// Runs two fades, a countdown and the two fills. The fades and the countdown run only when the
// config wants the bar painted, but the trailing hp value at the end moves either way, so it stays
// close to the real hp.
void BattleBaseObjectUnit::UpdateHpBar(float time) {
    BattleUnitConfig* config = mBattleUnitConfig.Get();
    BattleUnitObjectData* unit = Unit();
    if (!config || !unit) return;
    const float hp = unit->Attribute(AttributeType::Hp);
    const float maxHp = unit->Attribute(AttributeType::MaxHp);
    if (!config->mNeedPaintHp) {
        if (config->mHpBarObject) config->mHpBarObject->SetActive(false);
    } else {
        // The fade-in takes mHpAppearChangeNeedTimer seconds; with 0.1, an elapsed 0.05 gives
        // alpha 0.5. The bar counts as shown only once the fade has ended, and the countdown below
        // waits for that.
        if (mHpWillAppear) {
            mHpPaintTimer += time;
            SetHpBarAlpha(mHpPaintTimer / mHpAppearChangeNeedTimer);
            if (mHpPaintTimer >= mHpAppearChangeNeedTimer) {
                mHpPaintTimer = 0;
                SetHpBarAlpha(1);
                mIsHpAlreadyAppear = true;
                mHpWillAppear = false;
            }
        }
        if (mHpWillDisappear) {
            mHpPaintTimer += time;
            SetHpBarAlpha(1 - mHpPaintTimer / mHpDisappearChangeNeedTimer);
            if (mHpPaintTimer >= mHpDisappearChangeNeedTimer) {
                mHpPaintTimer = 0;
                SetHpBarAlpha(0);
                mHpWillDisappear = false;
                mIsHpAlreadyAppear = false;
            }
        }
        // A timer of 0 means no countdown is running. When it runs out, the fade-out starts and is
        // stepped from the next frame.
        if (mIsHpAlreadyAppear && mHpLeftPaintTimer != 0) {
            mHpLeftPaintTimer -= time;
            if (mHpLeftPaintTimer <= 0) {
                mHpLeftPaintTimer = 0;
                StartHpBarDisappear();
            }
        }
        if (config->mHpBarObject) {
            config->mHpBarObject->SetActive(true);
            config->mHpBarObject->GetTransform().localPosition = {config->mHpBarPaintPos.x,
                                                                  config->mHpBarPaintPos.y, 0};
        }
        // The first fill jumps to the real hp, while the second shows the trailing value and so
        // leaves the recent loss visible for a moment. It is drawn before that value moves in this
        // frame.
        if (config->mHpBarValue1) config->mHpBarValue1->SetFillAmount(Ratio(hp, maxHp));
        if (config->mHpBarValue2) config->mHpBarValue2->SetFillAmount(Ratio(mCurPaintHp, maxHp));
    }
    if (mCurPaintHp == hp) return;
    // A full bar's worth of change takes mFullHpChangeNeedTime seconds. With a maximum of 200, 0.5
    // seconds and a frame of 0.05 the step is 20, so a drop from 100 to 70 is painted as 80, then
    // 70, held at the target by the min and max.
    const float step = maxHp / mFullHpChangeNeedTime * time;
    if (mCurPaintHp < hp) {
        mCurPaintHp = std::min(mCurPaintHp + step, hp);
    } else {
        mCurPaintHp = std::max(mCurPaintHp - step, hp);
    }
    // A step of 0, a negative one or a NaN cannot bring the value to its target, so it snaps there
    // instead.
    if (!(step > 0)) mCurPaintHp = hp;
}

// Renews the display time on each call, so repeated calls keep the bar up. The fade-in is started
// only when the bar does not count as shown yet.
void BattleBaseObjectUnit::StartHpBarAppear() {
    mHpLeftPaintTimer = mHpMaxPaintTimer;
    if (mIsHpAlreadyAppear) return;
    mHpWillDisappear = false;
    mHpPaintTimer = 0;
    mHpWillAppear = true;
}

// Does nothing while a fade-out is already running, so that fade is not restarted. The alpha is
// set to 1 first because the fade computes its values down from full, even if a fade-in was still
// under way.
void BattleBaseObjectUnit::StartHpBarDisappear() {
    if (mHpWillDisappear) return;
    if (!mBattleUnitConfig || !mBattleUnitConfig->mHpBarObjectCanvasGroup) return;
    SetHpBarAlpha(1);
    mHpLeftPaintTimer = 0;
    mHpWillAppear = false;
    mHpWillDisappear = true;
    mHpPaintTimer = 0;
}

// A further hit during the effect restarts its timer from 0. The colour is set once here, and
// UpdateHurtAnim then drives only the blend amount.
void BattleBaseObjectUnit::StartHurtAnim() {
    mIsHurtAnim = true;
    mHurtStateTimer = 0;
    if (!mRenderer) return;
    for (Material& material : mRenderer->GetMaterials())
        material.SetColor(Material::kHitEffectColor, {1, 1, 1, 1});
}

void BattleBaseObjectUnit::UpdateHurtAnim(float time) {
    if (!mIsHurtAnim) return;
    mHurtStateTimer += time;
    const float t = mHurtStateTimer;
    SetMaterialFloat(Material::kHitEffectBlend, t <= 0.1f ? 0.375f * t : 0.15f - 0.375f * (t - 0.1f));
    // The effect ends once more than 0.2 seconds have passed, and the blend is put back to 0 so no
    // tint stays on the materials.
    if (t <= 0.2f) return;
    mHurtStateTimer = 0.2f;
    EndHurtAnim();
    SetMaterialFloat(Material::kHitEffectBlend, 0);
}

void BattleBaseObjectUnit::EndHurtAnim() {
    mIsHurtAnim = false;
    SetMaterialFloat(Material::kHitEffectBlend, 0);
}

void BattleBaseObjectUnit::StartStaticAnim() {
    SetMaterialFloat(Material::kNegativeAmount, 1);
}

// An ordinary unit enters DEAD, from where UpdateDeadAnim fades it. A boss is put into its static
// state with the negative look instead, and does not fade until StartBossDeadAnim sets DEAD.
void BattleBaseObjectUnit::StartDeadAnim() {
    BattleUnitObjectData* unit = Unit();
    if (!unit) return;
    if (unit->mIsBoss) {
        unit->EnterStaticState();
        StartStaticAnim();
        return;
    }
    SetCommonTrigger("Dead");
    SetMoveStatus(false);
    unit->mCurBattleUnitState = BattleUnitState::DEAD;
    mDeadStateTimer = 0;
}

// The fade lasts half a second, and doubling the timer maps it to 0 to 1: 0.25 seconds gives 0.5.
// The timer is capped before the write, so the amount ends at exactly 1.
void BattleBaseObjectUnit::UpdateDeadAnim(float time) {
    mIsAlreadyCreateDeadAnim = true;
    mDeadStateTimer += time;
    if (mDeadStateTimer >= 0.5f) {
        mDeadStateTimer = 0.5f;
        Retire();
    }
    SetMaterialFloat(Material::kFadeAmount, mDeadStateTimer * 2);
}

// Common end of death and knock-away. The inactive record makes the next BattleUpdate switch the
// object off, and the flag tells the view's owner to destroy it. ReBirth reverses both.
void BattleBaseObjectUnit::Retire() {
    if (mBaseObjectData) mBaseObjectData->mIsActive = false;
    mNeedDestroy = true;
}

// Retires the view at once, without waiting for the fade to finish.
void BattleBaseObjectUnit::EndDeadAnim() {
    Retire();
}

// Lets a boss enter the fade of UpdateDeadAnim. Unlike StartDeadAnim it sends no "Dead" trigger.
void BattleBaseObjectUnit::StartBossDeadAnim() {
    SetMoveStatus(false);
    if (BattleUnitObjectData* unit = Unit()) unit->mCurBattleUnitState = BattleUnitState::DEAD;
    mDeadStateTimer = 0;
}

// The angle is in degrees, from 45 to 135, so the flight goes upward with some drift to either
// side. It steers the logic position, hence the draw from the battle's random source and not from
// engine::Random, which serves looks.
void BattleBaseObjectUnit::StartHitFlyAnim() {
    BattleUnitObjectData* unit = Unit();
    if (!unit) return;
    SetMoveStatus(false);
    unit->mCurBattleUnitState = BattleUnitState::HIT_FLY;
    mHitFlyDir = BattleWorld::Switched().RandomRange(45.0f, 135.0f);
    unit->mCurDirection = BattleObjectDirectionType::LEFT;
    mHitFlyTimer = 0;
}

// Flies for one second at 15 units per second while spinning 1500 degrees per second. A frame of
// 0.02 at an angle of 90 degrees moves the record up by 0.3 and turns the animated object by 30
// degrees.
void BattleBaseObjectUnit::UpdateHitFlyAnim(float time) {
    mHitFlyTimer += time;
    if (mHitFlyTimer >= 1) {
        mHitFlyTimer = 1;
        Retire();
    }
    mHitFlyAngle += 1500 * time;
    while (mHitFlyAngle >= 360) mHitFlyAngle -= 360;
    if (engine::GameObject* animated = AnimatedObject())
        animated->GetTransform().localRotation = mHitFlyAngle;
    const float radians = mHitFlyDir * 3.14159265358979f / 180.0f;
    mBaseObjectData->ChangePosWithOutZ({15 * time * std::cos(radians), 15 * time * std::sin(radians), 0});
    mBaseObjectData->mCurDirection = BattleObjectDirectionType::LEFT;
    // Called here because BattleUpdate returns right after this method and does not reach its own
    // facing step.
    UpdateFacing();
}

void BattleBaseObjectUnit::EndHitFlyAnim() {
    Retire();
}

// The outline thickness is shared with the infinite mp look, so ending the warning also removes
// that outline until StartInfiniteMpAnim sets it again.
void BattleBaseObjectUnit::EndAttackWarningAnim() {
    mIsAttackWarningAnim = false;
    SetMaterialFloat("_InnerOutlineThickness", 0);
}

// A repeated call only puts the outline back and leaves the running pulse alone, so the glow does
// not jump back to 5.
void BattleBaseObjectUnit::StartInfiniteMpAnim() {
    if (mIsInfiniteMpAnimPaint) {
        SetMaterialFloat("_InnerOutlineThickness", 1);
        return;
    }
    Log::Debug("StartInfiniteMpAnim StartInfiniteMpAnim StartInfiniteMpAnim");
    mInfiniteMpAnimDir = 0;
    mInfiniteMpAnimValue = 5;
    SetMaterialFloat("_InnerOutlineThickness", 1);
    SetMaterialFloat("_InnerOutlineGlow", 5);
    mIsInfiniteMpAnimPaint = true;
}

// The glow swings between 5 and 10 at 10 per second, half a second each way; direction 0 rises and
// 1 falls. At 9.9 a frame of 0.02 would give 10.1, so it is held at 10 and the direction turns.
void BattleBaseObjectUnit::UpdateInfiniteMpAnim(float time) {
    if (!mIsInfiniteMpAnimPaint) return;
    Log::Debug("mInfiniteMpAnimValue ==== " + std::to_string(mInfiniteMpAnimValue));
    if (mInfiniteMpAnimDir == 0) {
        mInfiniteMpAnimValue += 10 * time;
        if (mInfiniteMpAnimValue >= 10) {
            mInfiniteMpAnimValue = 10;
            mInfiniteMpAnimDir = 1;
        }
    } else {
        mInfiniteMpAnimValue -= 10 * time;
        if (mInfiniteMpAnimValue <= 5) {
            mInfiniteMpAnimValue = 5;
            mInfiniteMpAnimDir = 0;
        }
    }
    SetMaterialFloat("_InnerOutlineGlow", mInfiniteMpAnimValue);
}

// Setting the thickness to 0 takes the outline away; the glow keeps its last value until the next
// start writes 5.
void BattleBaseObjectUnit::EndInfiniteMpAnim() {
    SetMaterialFloat("_InnerOutlineThickness", 0);
    mIsInfiniteMpAnimPaint = false;
}

// Hides by scale because BattleUpdate sets the active flag itself and would undo a deactivation.
// The mIsHide check also protects the saved scale: a second call would overwrite it with zeros.
void BattleBaseObjectUnit::Hide() {
    if (!mBaseObjectData || mBaseObjectData->mIsHide || !mObj) return;
    mBeforeHideScale = mObj->GetTransform().localScale;
    mObj->GetTransform().localScale = {0, 0, 0};
    mBaseObjectData->mIsHide = true;
}

// A unit takes its size from the Shape attribute, so a change made while hidden counts; other
// objects get back the scale saved by Hide.
void BattleBaseObjectUnit::Display() {
    if (!mBaseObjectData || !mBaseObjectData->mIsHide || !mObj) return;
    if (BattleUnitObjectData* unit = Unit()) {
        float shape = unit->Attribute(AttributeType::Shape);
        // Nothing writes Shape, so a shown-again unit would vanish at 0: read 0 or less as 1.
        if (!(shape > 0)) shape = 1;
        mObj->GetTransform().localScale = {shape, shape, shape};
    } else {
        mObj->GetTransform().localScale = mBeforeHideScale;
    }
    mBaseObjectData->mIsHide = false;
}

// Writes a positive x scale, which faces left; the next UpdateFacing restores the sign for the
// current direction.
void BattleBaseObjectUnit::ChangeShape() {
    BattleUnitObjectData* unit = Unit();
    if (!unit || !mObj) return;
    const float shape = unit->Attribute(AttributeType::Shape);
    mObj->GetTransform().localScale = {shape, shape, shape};
}

void BattleBaseObjectUnit::ResumeShape() {
    if (mObj) mObj->GetTransform().localScale = {1, 1, 1};
}

void BattleBaseObjectUnit::SetRotation(float angle) {
    if (mObj) mObj->GetTransform().localRotation = angle;
}

// The lists are function statics, so the returned reference stays valid. A part without a list
// gets the empty one, which makes ChangeAttachment change nothing.
const std::vector<std::string>& BattleBaseObjectUnit::GetMantisPartBoneKeyList(MantisPartType part) {
    static const std::vector<std::string> head{"tou", "chujiao1", "chujiao2"};
    static const std::vector<std::string> claw{"qianbi1", "qianbi2", "qianbi3", "qianbi4", "dao1", "dao2"};
    static const std::vector<std::string> body{
        "qiantui1", "qiantui2", "qiantui3", "qiantui4", "qiantui5", "qianjiao1", "qianjiao2", "houtui1",
        "houtui2",  "houtui3",  "houtui4",  "houtui5",  "houjiao1", "houjiao2",  "shenti",    "weiba"};
    static const std::vector<std::string> wing{"chibang1", "chibang2", "chibang3", "chibang4"};
    static const std::vector<std::string> none;
    switch (part) {
        case MantisPartType::Head:
            return head;
        case MantisPartType::Claw:
            return claw;
        case MantisPartType::Body:
            return body;
        case MantisPartType::Wing:
            return wing;
        default:
            return none;
    }
}

// The attachment name is the slot name, an underscore and the key: for the head with key "3", slot
// "tou" gets "tou_3". The config's skeleton is preferred over the one found by FindParts.
void BattleBaseObjectUnit::ChangeAttachment(MantisPartType part, const std::string& key) {
    engine::SkeletonAnimation* skeleton = mBattleUnitConfig && mBattleUnitConfig->mSkeletonMecanim
                                              ? mBattleUnitConfig->mSkeletonMecanim.Get()
                                              : mSkeletonAnimation.Get();
    if (!skeleton) return;
    for (const std::string& slot : GetMantisPartBoneKeyList(part))
        skeleton->GetSkeleton().SetAttachment(slot, slot + "_" + key);
}

// One number is drawn per part, so the slots within a part match while head, body and claws may
// differ. Wings are left as they are.
void BattleBaseObjectUnit::RandomAttachment() {
    // A look only: the program's own random source, never the battle's.
    for (MantisPartType part : {MantisPartType::Head, MantisPartType::Body, MantisPartType::Claw})
        ChangeAttachment(part, std::to_string(engine::Random::Instance().Range(1, 12)));
}

// Without an animator the trigger is dropped silently, so callers need not check which kind of
// animation the object has.
void BattleBaseObjectUnit::SetCommonTrigger(const std::string& name) {
    if (mAnimator) mAnimator->SetTrigger(name);
}

void BattleBaseObjectUnit::SetCommonBool(const std::string& name, bool on) {
    if (mAnimator) mAnimator->SetBool(name, on);
}

void BattleBaseObjectUnit::SelfDestroy() {
    // The entry is used only if it still holds this very object. After UpdateMode has swapped the
    // object they differ, and the current one is destroyed directly.
    if (mObjectPoolData && mObjectPoolData->mObject == mObj) {
        mObjectPoolData->Destory();
        return;
    }
    if (mObj) engine::World::Instance().Destroy(mObj.Get());
}

// An index outside the list falls back to the first float: with three floats, 3 becomes 0. An
// empty entry shows nothing but still returns the count.
int BattleBaseObjectUnit::ShowSkillNameFloat(int index, const std::string& name, int level) {
    if (!mBattleUnitConfig || !mBattleUnitConfig->mUnitCanvasComponent) return 0;
    const auto& floats = mBattleUnitConfig->mUnitCanvasComponent->mSkillEffectObject;
    if (floats.empty()) return 0;
    if (index < 0 || static_cast<size_t>(index) >= floats.size()) index = 0;
    engine::Handle<engine::GameObject> item = floats[static_cast<size_t>(index)];
    if (!item) return static_cast<int>(floats.size());
    item->SetActive(true);
    item->GetTransform().localPosition = {0, 0, 0};
    engine::Handle<engine::CanvasGroup> group = item->GetComponent<engine::CanvasGroup>();
    // The fade-in starts from the group's current alpha, so a reused float has to be cleared
    // first.
    if (group) group->alpha = 0;
    if (auto* text = item->GetComponentInChildren<engine::Text>(true)) text->text = name;
    if (auto* image = item->GetComponentInChildren<engine::Image>(true)) {
        // Level 3, for example, gives the sprite path ending in "race_tianfu_colour_3.png".
        image->sprite = kTalentTagSprite + std::to_string(level) + ".png";
        image->GetGameObject()->GetTransform().localScale = {1, 1, 1};
    }
    // The rise takes 2 seconds, with a fade-in from 0 to 0.2 and a fade-out from 1.2 to 1.4. The
    // closing callback captures the float's handle and not this, so it does not depend on the view
    // still existing.
    auto sequence = engine::Tweens::NewSequence();
    sequence->Insert(0, engine::Tweens::LocalMove(item.Get(), {0, 50, 0}, 2));
    sequence->Insert(0, FadeGroup(group, 1, 0.2f));
    sequence->Insert(1.2f, FadeGroup(group, 0, 0.2f));
    sequence->AppendCallback([item] {
        if (item) item->SetActive(false);
    });
    sequence->SetTarget(item.Get());
    return static_cast<int>(floats.size());
}

// The text is replaced at once, while the bubble opens only after waitTime. With 0.5 it opens from
// 0.5 to 0.8 seconds and closes from 2.8 to 3.1.
void BattleBaseObjectUnit::Talk(const std::string& text, float waitTime) {
    if (!Unit() || !mBattleUnitConfig) return;
    Log::Debug("Talk Talk Talk talkString === " + text);
    BattleUnitConfig& config = *mBattleUnitConfig;
    if (config.mTextTalk) config.mTextTalk->text = text;
    engine::GameObject* bubble = config.mTalkObject.Get();
    if (!bubble) return;
    auto sequence = engine::Tweens::NewSequence();
    sequence->Insert(waitTime, engine::Tweens::Scale(bubble, 1.0f, 0.3f));
    sequence->Insert(waitTime, FadeGroup(config.mTalkObjectCanvasGroup, 1, 0.3f));
    sequence->Insert(waitTime + 2.3f, engine::Tweens::Scale(bubble, 0.0f, 0.3f));
    sequence->Insert(waitTime + 2.3f, FadeGroup(config.mTalkObjectCanvasGroup, 0, 0.3f));
    sequence->SetTarget(bubble);
}

// A seconds value of 0 leaves the bubble open until HideStatusBubble. Otherwise it closes by
// itself: with 2 seconds, the opening, wait and closing add up to 2.6 before the flags are
// cleared.
void BattleBaseObjectUnit::ShowStatusBubble(HorseStatusType type, float seconds) {
    Log::Debug(std::string("ShowStatusBubble ShowStatusBubble sType = ") + HorseStatusTypeName(type));
    UnitCanvasComponent* canvas = mBattleUnitConfig ? mBattleUnitConfig->mUnitCanvasComponent.Get() : nullptr;
    if (!canvas || !canvas->mCanvasGroupStatusObject) return;
    const auto& expressions = canvas->mSkeletonGraphicExpressionList;
    // The list starts with the expression for type value 1, hence the shift by one.
    const int index = static_cast<int>(type) - 1;
    // NONE, or a kind the template has no expression for, shows nothing.
    if (index < 0 || static_cast<size_t>(index) >= expressions.size()) return;
    mIsShowStatusBubble = true;
    mCurStatusType = type;
    engine::GameObject* bubble = canvas->mCanvasGroupStatusObject.Get();
    bubble->GetTransform().localScale = {0, 0, 0};
    bubble->SetActive(true);
    for (size_t i = 0; i < expressions.size(); ++i)
        if (expressions[i])
            expressions[i]->GetTransform().localScale =
                i == static_cast<size_t>(index) ? engine::Vector3{1, 1, 1} : engine::Vector3{0, 0, 0};
    // An older sequence would keep scaling the same bubble, and its callback would clear the flags
    // just set for the new status.
    if (mSequencestatus) mSequencestatus->Kill();
    mSequencestatus = engine::Tweens::NewSequence();
    mSequencestatus->Append(engine::Tweens::Scale(bubble, 1.2f, 0.1f));
    mSequencestatus->Append(engine::Tweens::Scale(bubble, 1.0f, 0.2f));
    if (seconds != 0) {
        mSequencestatus->AppendInterval(seconds);
        mSequencestatus->Append(engine::Tweens::Scale(bubble, 1.2f, 0.1f));
        mSequencestatus->Append(engine::Tweens::Scale(bubble, 0.0f, 0.2f));
        mSequencestatus->AppendCallback([this] {
            mIsShowStatusBubble = false;
            mCurStatusType = HorseStatusType::NONE;
        });
    }
    mSequencestatus->SetTarget(bubble);
}

// The type is only logged; whichever status is showing gets closed. The flags are cleared at once,
// before the shrink has played, and the old sequence is killed so that it cannot scale the bubble
// at the same time.
void BattleBaseObjectUnit::HideStatusBubble(HorseStatusType type) {
    Log::Debug(std::string("HideStatusBubble HideStatusBubble sType = ") + HorseStatusTypeName(type));
    mCurStatusType = HorseStatusType::NONE;
    mIsShowStatusBubble = false;
    if (mSequencestatus) mSequencestatus->Kill();
    mSequencestatus = nullptr;
    UnitCanvasComponent* canvas = mBattleUnitConfig ? mBattleUnitConfig->mUnitCanvasComponent.Get() : nullptr;
    if (!canvas || !canvas->mCanvasGroupStatusObject) return;
    engine::GameObject* bubble = canvas->mCanvasGroupStatusObject.Get();
    mSequencestatus = engine::Tweens::NewSequence();
    mSequencestatus->Append(engine::Tweens::Scale(bubble, 1.2f, 0.1f));
    mSequencestatus->Append(engine::Tweens::Scale(bubble, 0.0f, 0.2f));
    mSequencestatus->AppendCallback([this] { mIsShowStatusBubble = false; });
    mSequencestatus->SetTarget(bubble);
}

void BattleBaseObjectUnit::WaitComing() {
    if (BattleUnitObjectData* unit = Unit()) unit->mIsWaitComing = true;
}

// Starts the entrance that BattleUpdate then steps through UpdateComing. Units other than type 3,
// and EnemyShakeKing, begin at height 20; the remaining type 3 units keep their position. Display
// comes after the move and reveals a unit that was hidden until now.
void BattleBaseObjectUnit::StartComing() {
    BattleUnitObjectData* unit = Unit();
    if (!unit) return;
    unit->mIsWaitComing = false;
    unit->mIsComing = true;
    unit->mComingState = 1;
    unit->mComingTimer = 0;
    Log::Debug("StartComing StartComing data.EnemyType === " + std::to_string(unit->mEnemyType));
    if (unit->mEnemyType != 3 || unit->mUnitMod == "EnemyShakeKing") unit->SetPosWithOutZ({0, 20, 0});
    Display();
}

void BattleBaseObjectUnit::FinishComing() {
    if (BattleUnitObjectData* unit = Unit()) unit->mIsComing = false;
}

namespace {

// Shakes the scene of the world bound to the Chapter slot; without such a world or its host,
// nothing happens.
void ShakeChapterScene() {
    if (BattleWorld* world = BattleWorld::Bound(BattleWorld::Slot::Chapter))
        if (BattleSceneHost* host = world->GetSceneHost()) host->ShakeScene(1, 0.12f);
}

}  // namespace

// A small state machine kept in the record, with one script per kind of enemy. It dereferences
// Unit() unchecked, so it may be called only for units, as BattleUpdate does.
void BattleBaseObjectUnit::UpdateComing(float time) {
    BattleUnitObjectData& unit = *Unit();
    unit.mComingTimer += time;
    const std::string& mod = unit.mUnitMod;
    // Restarts the timer with the state, so the waits below count from the moment their state
    // began.
    const auto next = [&unit](int state) {
        unit.mComingState = state;
        unit.mComingTimer = 0;
    };
    if (unit.mEnemyType != 3) {
        switch (unit.mComingState) {
            case 1:
                next(2);
                return;
            case 2:
                // Falls at 100 units per second, so the drop from 20 takes about 0.2 seconds. A
                // long frame may overshoot, so the landing puts the height at exactly 0 before the
                // shake and the line of talk.
                unit.ChangePosWithOutZ({0, -100 * time, 0});
                if (unit.mPos.y > 0) return;
                unit.SetPosWithOutZ({0, 0, 0});
                ShakeChapterScene();
                Talk("给我死吧！", 0.5f);
                next(3);
                return;
            case 3:
                if (unit.mComingTimer >= 3) next(4);
                return;
            default:
                FinishComing();
                return;
        }
    }
    if (mod == "EnemyShakeKing" || mod == "EnemyCrocodileKing") {
        if (unit.mComingState == 1) {
            Log::Debug("EnemyShakeKing");
            SetCommonTrigger("Coming");
            next(2);
        } else if (unit.mComingState == 2 && unit.mComingTimer >= 0.1f) {
            ShakeChapterScene();
            unit.SetPosWithOutZ({0, -1, 0});
            // Set directly and not through next, so the timer runs on: the 2.5 seconds below
            // include the 0.1 already spent in state 2.
            unit.mComingState = 3;
        } else if (unit.mComingState == 3 && unit.mComingTimer >= 2.5f) {
            FinishComing();
        }
        return;
    }
    // Here the landing shake comes first, the "Coming" trigger follows half a second later, and
    // the entrance ends 2 seconds after that.
    if (mod == "EnemyMonkeyKing") {
        if (unit.mComingState == 1) {
            unit.SetPosWithOutZ({0, -1, 0});
            ShakeChapterScene();
            next(2);
        } else if (unit.mComingState == 2 && unit.mComingTimer >= 0.5f) {
            SetCommonTrigger("Coming");
            next(3);
        } else if (unit.mComingState == 3 && unit.mComingTimer >= 2) {
            FinishComing();
        }
        return;
    }
    // The remaining type 3 units trigger their animation first, then fall from where the record
    // stands to height -1, and finish 3.5 seconds after landing.
    if (unit.mComingState == 1) {
        SetCommonTrigger("Coming");
        next(2);
    } else if (unit.mComingState == 2) {
        unit.ChangePosWithOutZ({0, -100 * time, 0});
        if (unit.mPos.y > -1) return;
        unit.SetPosWithOutZ({0, -1, 0});
        ShakeChapterScene();
        Talk("感受痛苦吧！", 1);
        next(3);
    } else if (unit.mComingState == 3 && unit.mComingTimer >= 3.5f) {
        FinishComing();
    }
}

// Undoes the fade and the two flags set by Retire. The unit's own state and dead flag are not
// touched here.
void BattleBaseObjectUnit::ReBirth() {
    SetMaterialFloat(Material::kFadeAmount, 0);
    if (mBaseObjectData) mBaseObjectData->mIsActive = true;
    mNeedDestroy = false;
}
