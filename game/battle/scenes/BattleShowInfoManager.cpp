#include "battle/scenes/BattleShowInfoManager.h"

#include <cstdint>

#include "battle/effects/BattleEffectObjectUnit.h"
#include "battle/units/BattleBaseObjectData.h"
#include "battle/units/BattleBaseObjectUnit.h"
#include "battle/units/BattleObjectPool.h"
#include "battle/units/BattleSceneHost.h"
#include "battle/units/BattleWorld.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"

const engine::FieldTable& BattleShowInfoManager::Fields() {
    using C = BattleShowInfoManager;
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
}

void BattleShowInfoManager::OnDestroy() {
    if (sInstance.Get() == this) sInstance = {};
}

void BattleShowInfoManager::ShowDamage(BattleBaseObjectUnit* unit, int damage, bool crit) {
    BattleShowInfoManager* display = Instance();
    if (!display || !unit || !unit->mObj || !unit->mBaseObjectData) return;
    display->Show(*unit, damage, crit);
}

std::string BattleShowInfoManager::DamageText(int damage) {
    return std::to_string(-static_cast<int64_t>(damage));
}

void BattleShowInfoManager::Show(BattleBaseObjectUnit& unit, int damage, bool crit) {
    // In a duel the numbers come from the duel scene's pool, twice as large.
    const BattleWorld* world = BattleWorld::Bound(BattleWorld::IsDuelRunning() ? BattleWorld::Slot::Duel
                                                                               : BattleWorld::Slot::Chapter);
    BattleSceneHost* host = world ? world->GetSceneHost() : nullptr;
    BattleObjectPool* pool = host ? host->GetObjectPool() : nullptr;
    if (!pool) return;
    ObjectPoolData* entry =
        pool->GetObjectByKeyInPool(BattleEffectObjectUnit::ObjectNameOf(mDamagePrefab), mDamagePrefab);
    engine::GameObject* number = entry ? entry->mObject.Get() : nullptr;
    if (!number) return;
    number->SetParent(mRootObject.Get());
    number->SetWorldPosition(unit.mBaseObjectData->Pos() + engine::Vector3{0, kDamageRise, 0});
    const float scale = BattleWorld::IsDuelRunning() ? 2.0f : 1.0f;
    number->GetTransform().localScale = {scale, scale, scale};
    if (auto* text = number->GetComponentInChildren<engine::Text>(true)) text->text = DamageText(damage);
    const std::string state = NextDamageState(crit);
    if (auto* animator = number->GetComponentInChildren<engine::Animator>(true)) animator->Play(state);
    StartSchedulerOnce([entry] { entry->Destory(); }, kDamageShowTime);
}

std::string BattleShowInfoManager::NextDamageState(bool crit) {
    if (mShowDamageDir == 1) {
        mShowDamageDir = 0;
        return crit ? "ShowDamageCritR" : "ShowDamageR";
    }
    mShowDamageDir = 1;
    return crit ? "ShowDamageCrit" : "ShowDamage";
}

void BattleShowInfoManager::MantisCarrerBtnClick(const std::string& /*name*/) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayDefaultClickSound();
    if (DialogManager* dialogs = DialogManager::Instance())
        dialogs->CreateDialog(Constant::MantisCarrerDialog);
}
