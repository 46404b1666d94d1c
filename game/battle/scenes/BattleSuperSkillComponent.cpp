/*
 * Drives one skill button from the record of the unit it stands for. Init binds the record and,
 * for a hero, loads its pictures; after that each BattleUpdate reads the record afresh and paints
 * one of three states: dead, cooling down or ready. The button counts no time itself, so it cannot
 * drift from the skill. OnClick passes the press on to the same record.
 */
#include "battle/scenes/BattleSuperSkillComponent.h"

#include <cmath>

#include "battle/units/BattleSkillData.h"
#include "battle/units/BattleUnitObjectData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/UnityHelper.h"
#include "model/BattleMantisInfo.h"
#include "model/SafeMath.h"
#include "tables/StaticDataInterface.h"

namespace {

// Switches the whole game object the component sits on, not just the component, so its children go
// with it.
template <typename T>
void ShowObjectOf(const engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->GetGameObject()->SetActive(shown);
}

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.Get()) t->text = value;
}

void SetFill(const engine::Handle<engine::Image>& image, float amount) {
    if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

}  // namespace

const engine::FieldTable& BattleSuperSkillComponent::Fields() {
    using engine::Field;
    using Self = BattleSuperSkillComponent;
    static const engine::FieldTable table{
        Field("mIsActive", &Self::mIsActive),
        Field("mImageBack", &Self::mImageBack),
        Field("mImageHead", &Self::mImageHead),
        Field("mImageDeadHead", &Self::mImageDeadHead),
        Field("mImageCoolDown", &Self::mImageCoolDown),
        Field("mTextCoolDown", &Self::mTextCoolDown),
        Field("mImageCanUse", &Self::mImageCanUse),
        Field("mDeadObject", &Self::mDeadObject),
        Field("mSkillId", &Self::mSkillId),
        Field("mCanvasGroupHead", &Self::mCanvasGroupHead),
        // The press takes no argument; the button's name is not needed.
        engine::FieldBinder{
            "OnClick", nullptr,
            [](engine::Component& c, const std::string&) { static_cast<Self&>(c).OnClick(); }},
    };
    return table;
}

void BattleSuperSkillComponent::Init(BattleUnitObjectData* unit) {
    mBattleUnitObjectData = unit;
    // BattleUpdate does nothing until this is set. A null unit still leaves the button visible,
    // but with no record neither updates nor presses have an effect.
    mIsUse = true;
    SetActive(true);
    if (!unit || !unit->mBattleMantisInfo || !unit->mBattleMantisInfo->isHero) return;
    LoadHeroPictures(unit->mBattleMantisInfo->ID);
}

// A hero shows its own head, grey head and quality back; other units keep the template's pictures.
void BattleSuperSkillComponent::LoadHeroPictures(const std::string& heroId) {
    const Static_MantisHero_t* hero = StaticDataInterface::MantisHero.GetMantisHero(heroId);
    // With no table row the template's pictures stay, and the button still works.
    if (!hero) {
        Log::Warning("战斗单位英雄不存在：" + heroId);
        return;
    }
    // Normal and grey head share the Icon name and differ in the path prefix; the back is picked
    // by number, so Quality 3 gives img_shenpin_pinzhidi3.png.
    UnityHelper::UpdateSprite(kHeadPath + hero->Icon + ".png", mImageHead, true);
    UnityHelper::UpdateSprite(kDeadHeadPath + hero->Icon + ".png", mImageDeadHead, true);
    UnityHelper::UpdateSprite(kQualityBackPath + std::to_string(hero->Quality) + ".png", mImageBack, true);
}

void BattleSuperSkillComponent::SetActive(bool key) {
    mIsActive = key;
    GetGameObject()->SetActive(key);
}

void BattleSuperSkillComponent::OnClick() {
    // The press is passed on in any state; what the button shows does not gate it.
    if (mBattleUnitObjectData) mBattleUnitObjectData->StartSuperSkill();
}

void BattleSuperSkillComponent::BattleUpdate(float /*time*/) {
    const BattleUnitObjectData* unit = mBattleUnitObjectData;
    if (!mIsUse || !unit || !unit->mIsActive) return;
    // Death is tested before the skill, so it wins over a running cool-down and shows even without
    // an ace skill.
    if (unit->mIsDead) return ShowDead();
    const BattleSkillData* ace = unit->mAceSkill;
    if (!ace) return;
    if (ace->mCooldownTime != 0) return ShowCoolingDown(ace->mCooldownTime, ace->GetCurCooldownValue());
    ShowReady();
}

// Nothing shows the head again once the unit has died.
void BattleSuperSkillComponent::ShowDead() {
    Show(mDeadObject, true);
    ShowObjectOf(mImageCanUse, false);
    ShowObjectOf(mImageHead, false);
    SetText(mTextCoolDown, "");
    SetFill(mImageCoolDown, 0);
}

void BattleSuperSkillComponent::ShowCoolingDown(float remaining, float length) {
    ShowObjectOf(mImageCanUse, false);
    // Rounded up so that the text does not show 0 while time remains: 2.3 left of 5 reads 3, with
    // a fill of 0.46.
    SetText(mTextCoolDown, std::to_string(SafeMath::ToInt(std::ceil(remaining))));
    // A cool-down of no length has nothing to fill.
    SetFill(mImageCoolDown, length > 0 ? remaining / length : 0);
}

void BattleSuperSkillComponent::ShowReady() {
    ShowObjectOf(mImageCanUse, true);
    SetText(mTextCoolDown, "");
    SetFill(mImageCoolDown, 0);
}
