/*
 * Draws short-lived battle information on top of the scene. Damage arrives through a static hook
 * set in Awake, is routed to the live instance, and takes a number from the object pool of
 * whichever scene host is active, duel or chapter. The banners and the hit counter instead reuse
 * fixed objects: each call resets their transforms and starts tween sequences that run on after
 * the method returns. Missing objects make a method skip that part or return early rather than
 * fail.
 */
#include "battle/scenes/BattleShowInfoManager.h"

#include <cstdint>

#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/scenes/BattleStage.h"
#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleViewHooks.h"
#include "battle/units/BattleWorld.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/UnityHelper.h"

const engine::FieldTable& BattleShowInfoManager::Fields() {
    using C = BattleShowInfoManager;
    // Built on the first call and shared by every instance, which works because the entries hold
    // member pointers and not addresses inside one object.
    static const engine::FieldTable table{
        engine::Field("mDamagePrefab", &C::mDamagePrefab),
        engine::Field("mRootObject", &C::mRootObject),
        engine::Field("mHitGroupObject", &C::mHitGroupObject),
        engine::Field("mHitNumObject", &C::mHitNumObject),
        engine::Field("mHitNumSpecialObject", &C::mHitNumSpecialObject),
        engine::Field("mTextHitNum", &C::mTextHitNum),
        engine::Field("mImageHitString", &C::mImageHitString),
        engine::Field("mTextDamageNum", &C::mTextDamageNum),
        engine::Field("mTextDamageTitle", &C::mTextDamageTitle),
        engine::Field("mHitNumCanvasGroup", &C::mHitNumCanvasGroup),
        engine::Field("mSkillGroupObject", &C::mSkillGroupObject),
        engine::Field("mKillGroupObject", &C::mKillGroupObject),
        engine::Field("mKillSkeletonGraphic", &C::mKillSkeletonGraphic),
        engine::Field("mTextSkillName", &C::mTextSkillName),
        engine::Field("mSkillAnimator", &C::mSkillAnimator),
        engine::Field("mSkillHead", &C::mSkillHead),
        engine::Field("mSkillName", &C::mSkillName),
        engine::Field("mWaveGroupObject", &C::mWaveGroupObject),
        engine::Field("mTextWave", &C::mTextWave),
        engine::Field("mUnlockSkillGroupObject", &C::mUnlockSkillGroupObject),
        engine::Field("mUnlockSkillBack", &C::mUnlockSkillBack),
        engine::Field("mUnlockSkillIcon", &C::mUnlockSkillIcon),
        engine::Handler("MantisCarrerBtnClick", &C::MantisCarrerBtnClick)};
    return table;
}

void BattleShowInfoManager::Awake() {
    sInstance = engine::Handle<BattleShowInfoManager>(this);
    // The hook is a static function, so it may stay installed after this object is gone:
    // ShowDamage then finds no instance and returns.
    BattleViewHooks::Instance().showDamage = ShowDamage;
}

void BattleShowInfoManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object. If another display has already
    // woken and taken the slot, destroying the older one must not unregister it.
    if (sInstance.Get() == this) sInstance = {};
}

void BattleShowInfoManager::ShowDamage(BattleBaseObjectUnit* unit, int damage, bool crit) {
    BattleShowInfoManager* display = Instance();
    // Show reads the unit's position through mBaseObjectData without checking it again, so units
    // lacking a view or a data record are turned away here.
    if (!display || !unit || !unit->mObj || !unit->mBaseObjectData) return;
    display->Show(*unit, damage, crit);
}

std::string BattleShowInfoManager::DamageText(int damage) {
    // Widened to 64 bits before the negation, since the lowest int has no positive counterpart in
    // 32 bits. A negative damage of -20 comes out as "20", without a plus sign.
    return std::to_string(-static_cast<int64_t>(damage));
}

// In a duel the display works for the duel scene, otherwise for the chapter scene.
BattleSceneHost* BattleShowInfoManager::SceneHost() {
    const BattleWorld* world = BattleWorld::Bound(BattleWorld::IsDuelRunning() ? BattleWorld::Slot::Duel
                                                                               : BattleWorld::Slot::Chapter);
    // Null when nothing is bound to the chosen slot; callers have to test the result before using
    // it.
    return world ? world->GetSceneHost() : nullptr;
}

void BattleShowInfoManager::Show(BattleBaseObjectUnit& unit, int damage, bool crit) {
    // In a duel the numbers come from the duel scene's pool, twice as large.
    BattleSceneHost* host = SceneHost();
    BattleObjectPool* pool = host ? host->GetObjectPool() : nullptr;
    if (!pool) return;
    ObjectPoolData* entry =
        pool->GetObjectByKeyInPool(BattleEffectObjectUnit::ObjectNameOf(mDamagePrefab), mDamagePrefab);
    engine::GameObject* number = entry ? entry->mObject.Get() : nullptr;
    if (!number) return;
    number->SetParent(mRootObject.Get());
    // The world position is set after the reparenting, so the root's own transform cannot displace
    // the number. It starts kDamageRise above the unit and does not follow the unit afterwards.
    number->SetWorldPosition(unit.mBaseObjectData->Pos() + engine::Vector3{0, kDamageRise, 0});
    const float scale = BattleWorld::IsDuelRunning() ? 2.0f : 1.0f;
    number->GetTransform().localScale = {scale, scale, scale};
    if (auto* text = number->GetComponentInChildren<engine::Text>(true)) text->text = DamageText(damage);
    const std::string state = NextDamageState(crit);
    if (auto* animator = number->GetComponentInChildren<engine::Animator>(true)) animator->Play(state);
    StartSchedulerOnce([entry] { entry->Destory(); }, kDamageShowTime);
}

// Flips mShowDamageDir on every call, whichever unit was hit; crit only selects the name within
// the current side. Hits of normal, crit, normal from a fresh display give "ShowDamage",
// "ShowDamageCritR", "ShowDamage".
std::string BattleShowInfoManager::NextDamageState(bool crit) {
    if (mShowDamageDir == 1) {
        mShowDamageDir = 0;
        return crit ? "ShowDamageCritR" : "ShowDamageR";
    }
    mShowDamageDir = 1;
    return crit ? "ShowDamageCrit" : "ShowDamage";
}

void BattleShowInfoManager::MantisCarrerBtnClick(const std::string& /*name*/) {
    // The sound and the dialog are independent: a missing audio manager does not stop the dialog
    // from opening.
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->CreateDialog(Constant::MantisCarrerDialog);
}

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

template <typename G>
void SetColour(const engine::Handle<G>& graphic, engine::Color colour) {
    if (G* g = graphic.Get()) g->color = colour;
}

// A slide along local x to `x`, keeping y and z as they are when the slide is made.
engine::TweenPtr MoveX(engine::GameObject* object, float x, float duration) {
    engine::Vector3 to = object->GetTransform().localPosition;
    to.x = x;
    return engine::Tweens::LocalMove(object, to, duration);
}

// Scales only y. The x and z targets are copied when the tween is made, so any reset of the
// object's scale has to come before this call.
engine::TweenPtr ScaleY(engine::GameObject* object, float y, float duration) {
    engine::Vector3 to = object->GetTransform().localScale;
    to.y = y;
    return engine::Tweens::Scale(object, to, duration);
}

void SetX(engine::GameObject* object, float x) {
    object->GetTransform().localPosition.x = x;
}

}  // namespace

BattleShowInfoManager::HitLook BattleShowInfoManager::HitLookOf(int num) {
    // The bands are tested from the highest down, so the order matters: 25 also satisfies the
    // second test but must stop at the first. A count of 19 gets the middle look at scale 1.15,
    // and 20 the largest at 1.3 with the decoration.
    if (num >= 20) return {{1, 0.13725491f, 0.043137256f, 1}, 1.3f, true};
    if (num >= 10) return {{1, 0.9607843f, 0.2784314f, 1}, 1.15f, false};
    return {{1, 1, 1, 1}, 1, false};
}

void BattleShowInfoManager::ChangeHitPaintNum(int num) {
    mCurHitNum = num;
    BattleStage::SetText(mTextHitNum, std::to_string(num) + " HIT");
    // Must come before the look is applied, because it puts the group's scale back to 1. With 12
    // hits the group goes to 1 here and then to 1.15 below; in the reverse order the enlargement
    // would be lost.
    AppearHitPaintNum();
    BattleStage::SetText(mTextDamageNum, "+0 %");
    const HitLook look = HitLookOf(num);
    SetColour(mTextHitNum, look.colour);
    SetColour(mTextDamageNum, look.colour);
    SetColour(mTextDamageTitle, look.colour);
    SetColour(mImageHitString, look.colour);
    if (engine::GameObject* group = mHitGroupObject.Get())
        group->GetTransform().localScale = {look.scale, look.scale, look.scale};
    SetActive(mHitNumSpecialObject, look.special);
}

void BattleShowInfoManager::AppearHitPaintNum() {
    engine::GameObject* group = mHitGroupObject.Get();
    if (!group) return;
    group->SetActive(true);
    group->GetTransform().localScale = {1, 1, 1};
    if (!mHitNumSequence) mHitNumSequence = engine::Tweens::NewSequence();
    engine::GameObject* number = mHitNumObject.Get();
    // Without a number object the counter is still shown, just without the pulse.
    if (!number) return;
    // Appended steps run one after the other: up to 1.25 in 0.2 s, then back to 1 in 0.1 s.
    engine::Tweens::NewSequence()
        ->Append(engine::Tweens::Scale(number, 1.25f, 0.2f))
        ->Append(engine::Tweens::Scale(number, 1.0f, 0.1f));
}

void BattleShowInfoManager::DisappearHitPaintNum() {
    engine::GameObject* group = mHitGroupObject.Get();
    if (!group) return;
    // The callbacks run later, when the scene may already be gone, so they hold handles and look
    // the objects up again each time instead of keeping raw pointers.
    const engine::Handle<engine::CanvasGroup> fade = mHitNumCanvasGroup;
    const engine::Handle<engine::GameObject> handle(group);
    engine::SequencePtr sequence =
        engine::Tweens::NewSequence()->Insert(0.5f, engine::Tweens::Scale(group, 0.2f, 0.2f));
    // The fade covers the same span as the shrink, 0.5 s to 0.7 s. Without a canvas group the
    // counter only shrinks.
    if (engine::CanvasGroup* canvas = fade.Get())
        sequence->Insert(0.5f, engine::Tweens::To<float>(
                                   [fade] {
                                       const engine::CanvasGroup* g = fade.Get();
                                       return g ? g->alpha : 0.0f;
                                   },
                                   [fade](float a) {
                                       if (engine::CanvasGroup* g = fade.Get()) g->alpha = a;
                                   },
                                   0.0f, 0.2f)
                                   ->SetTarget(canvas));
    sequence->SetTarget(group)->OnComplete([handle, fade] {
        if (engine::GameObject* g = handle.Get()) g->SetActive(false);
        // Alpha is restored once the group is hidden, otherwise the next appearance would be
        // invisible. The shrunken scale of 0.2 is left as it is, since AppearHitPaintNum resets
        // it.
        if (engine::CanvasGroup* c = fade.Get()) c->alpha = 1;
    });
}

void BattleShowInfoManager::ShowWaveMsg(const std::string& s) {
    BattleStage::SetText(mTextWave, s);
    engine::GameObject* group = mWaveGroupObject.Get();
    if (!group) return;
    // A full canvas width plus the margin from the centre, used on both sides.
    const float off = engine::Canvas::kWidth + kBannerMargin;
    group->GetTransform().localPosition = {off, 0, 0};
    group->SetActive(true);
    engine::Tweens::NewSequence()
        ->Append(engine::Tweens::LocalMove(group, {0, 0, 0}, 0.5f))
        ->Insert(2.0f, engine::Tweens::LocalMove(group, {-off, 0, 0}, 0.5f))
        ->SetTarget(group);
}

void BattleShowInfoManager::AppearSkillPaintName(const std::string& name, float /*tarScale*/) {
    engine::GameObject* group = mSkillGroupObject.Get();
    engine::GameObject* picture = mSkillName ? mSkillName->GetGameObject() : nullptr;
    engine::GameObject* head = mSkillHead ? mSkillHead->GetGameObject() : nullptr;
    // The slide needs the group, the name picture and the portrait together; if one is missing,
    // nothing is changed or shown.
    if (!group || !picture || !head) return;
    UnityHelper::UpdateSprite(kAceNameFolder + name, mSkillName, true);
    mSkillHead->SetNativeSize();
    head->GetTransform().localScale = {1, 1, 1};
    if (engine::Animator* animator = mSkillAnimator.Get()) animator->SetTrigger("Start");
    group->SetActive(true);
    // The closing sequence leaves the group flattened to a y scale of 0, so without this reset a
    // second banner would start out flat.
    group->GetTransform().localScale = {1, 1, 1};
    SetX(picture, -1000);
    SetX(head, -450);
    const engine::Handle<engine::GameObject> groupHandle(group), pictureHandle(picture), headHandle(head);
    // Picture and portrait both travel from 0.1 s to 0.4 s, and the completion step follows from
    // there.
    engine::Tweens::NewSequence()
        ->Insert(0.1f, MoveX(picture, 0, 0.3f))
        ->Insert(0.1f, MoveX(head, 0, 0.3f))
        ->Insert(0, ScaleY(group, 1, 0.2f))
        ->SetTarget(group)
        ->OnComplete([groupHandle, pictureHandle, headHandle] {
            engine::GameObject *g = groupHandle.Get(), *p = pictureHandle.Get(), *h = headHandle.Get();
            if (!g || !p || !h) return;
            // The host is looked up when the slide ends, not when the banner was requested, so the
            // shake goes to the scene bound at that moment.
            if (BattleSceneHost* host = SceneHost()) host->ShakeScene(1, 0.12f);
            // These times count from the end of the entrance, so the way out begins about 1.4 s
            // after the call. The picture carries on to the right while the portrait returns to
            // its starting side. The group begins to flatten at 1.15 s, before both have finished
            // at 1.2 s.
            engine::Tweens::NewSequence()
                ->Insert(1.0f, MoveX(p, 1000, 0.2f))
                ->Insert(1.0f, MoveX(h, -450, 0.2f))
                ->Insert(1.15f, ScaleY(g, 0, 0.2f))
                ->SetTarget(g);
        });
}

void BattleShowInfoManager::AppearKillPaintName(float /*tarScale*/) {
    engine::GameObject* group = mKillGroupObject.Get();
    if (!group) return;
    group->SetActive(true);
    group->GetTransform().localScale = {1, 1, 1};
    engine::SkeletonGraphic* graphic = mKillSkeletonGraphic.Get();
    // Starts on track 0 without looping. If the graphic or its animation is missing, the group is
    // shown anyway, and it is not hidden again when the animation ends.
    if (engine::SkeletonAnimation* skeleton = graphic ? graphic->Animation() : nullptr)
        skeleton->GetState().SetAnimation(0, "animation", false);
}
