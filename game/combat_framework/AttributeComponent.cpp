/*
 * Stores a unit's attributes by number and keeps the derived ones up to date. Set is the entry
 * point: it stores a value, and Update then recomputes the final attribute that the changed part
 * belongs to. A changed maximum carries the current Hp along, and a change of Hp is announced to
 * the battle context's subscribers.
 */
#include "combat_framework/AttributeComponent.h"

#include <string>

#include "combat_framework/BattleContext.h"
#include "combat_framework/UnitEntity.h"
#include "framework/Log.h"
#include "framework/MathHelper.h"
#include "skill_assets/combat/UnitDataObject.h"

namespace Vorn::Combat {

namespace {

constexpr int kHp = static_cast<int>(AttributeType::Hp);
constexpr int kMaxHp = static_cast<int>(AttributeType::MaxHP);
constexpr int kAttackSpeed = static_cast<int>(AttributeType::AttackSpeed);

// Signed 32-bit arithmetic that wraps on overflow; division truncates toward zero.
int32_t Wrap(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}
int32_t Add(int32_t a, int32_t b) {
    return Wrap(int64_t{a} + b);
}
int32_t Mul(int32_t a, int32_t b) {
    return Wrap(int64_t{a} * b);
}

}  // namespace

void AttributeComponent::Setup(std::any initData) {
    Component::Setup(std::move(initData));
    mOwnerUnit = dynamic_cast<UnitEntity*>(Entity);
    // Everything starts at 0, so parts the asset does not list count as 0 in the formula.
    for (int key : AllAttributeTypes()) NumericDic[key] = 0;
    if (!mOwnerUnit || !mOwnerUnit->mUnitDataObject) return;
    const UnitDataObject& asset = *mOwnerUnit->mUnitDataObject;
    for (const AttributeValue& value : asset.mUnitAttributeList) {
        const int key = static_cast<int>(value.AttributeType);
        if (!IsBaseAttribute(key)) {
            Log::Debug("初始化属性只能设置基础值：" + asset.Id);
            continue;
        }
        // Going through Set computes the final values at once. A first maximum of 100 raises Hp
        // from 0 to 100, so the unit starts at full health.
        Set(key, value.Value);
    }
}

int AttributeComponent::Get(int key) const {
    auto it = NumericDic.find(key);
    return it == NumericDic.end() ? 0 : it->second;
}

void AttributeComponent::Set(int key, int value) {
    auto it = NumericDic.find(key);
    // An unchanged value stops here, with no recomputation and no Hp event.
    if (it != NumericDic.end() && it->second == value) return;
    NumericDic[key] = value;
    Update(key);
    if (key != kHp) return;
    BattleContext* context = BattleContext::Instance;
    if (context && context->OnHpChanged.HasSubscribers())
        context->OnHpChanged.Invoke(mOwnerUnit, value, Get(kMaxHp));
}

void AttributeComponent::Update(int numericType) {
    if (numericType < 10000) return;
    // The last digit names the part and the rest the final attribute: 10013 belongs to 1001, whose
    // parts are 10011 to 10015.
    const int finalKey = numericType / 10;
    const int old = Get(finalKey);
    const int32_t base = Get(finalKey * 10 + 1), add = Get(finalKey * 10 + 2), pct = Get(finalKey * 10 + 3);
    const int32_t finalAdd = Get(finalKey * 10 + 4), finalPct = Get(finalKey * 10 + 5);
    // With base 100, add 20, pct 50, finalAdd 10 and finalPct 10, scaled is 120 * 150 / 100 = 180,
    // product is 110 * 190 = 20900 and the value is 209.
    const int32_t scaled = Mul(Add(base, add), Add(pct, 100)) / 100;
    const int32_t product = Mul(Add(finalPct, 100), Add(finalAdd, scaled));
    const int32_t value = product / 100;
    // Stored before FollowMaxHp runs, because the Hp event it can raise reads the new maximum.
    NumericDic[finalKey] = value;
    if (finalKey == kAttackSpeed)
        mAttackInterval = product < 2000 ? 5.0f : 100.0f / static_cast<float>(value);
    if (finalKey == kMaxHp) FollowMaxHp(old, value);
}

// A raised maximum adds its gain to Hp: from 100 to 150, Hp 80 becomes 130. A lowered one only
// trims: at a new maximum of 60, Hp 80 becomes 60 and Hp 40 stays.
void AttributeComponent::FollowMaxHp(int oldMax, int newMax) {
    const int gain = newMax - oldMax;
    if (gain >= 1) {
        Set(kHp, MathHelper::CompareNumber(0, newMax, Get(kHp) + gain));
        return;
    }
    if (Get(kHp) > newMax) Set(kHp, newMax);
}

void AttributeComponent::AddHP(int hp) {
    // A unit whose Hp has run out is left alone, so a positive amount cannot revive it.
    if ((mOwnerUnit && mOwnerUnit->mIsImmuneDamage()) || Get(kHp) <= 0) return;
    Set(kHp, MathHelper::CompareNumber(0, Get(kMaxHp), Get(kHp) + hp));
    Log::Debug("Hp=" + std::to_string(Get(kHp)));
}

}  // namespace Vorn::Combat
