/*
 * Keeps a unit's attributes in a dense list and reads or writes them by id or by part code. Tables
 * built at compile time map each id to a slot and each part digit to an AttributeData method.
 * Public calls split the code, look up the record through Find, then call the chosen method. Init
 * has to run first: until then the list is empty and every lookup fails.
 */
#include "battle/units/AttributeComponent.h"

#include <array>
#include <cstdint>

namespace {

constexpr int kMax = static_cast<int>(AttributeType::Max);

// Slots are handed out in the order of the name table, and -1 marks an id without a name. A
// repeated id keeps its first slot: ids 3, 7, 3 get slots 0, 1 and no new one.
constexpr std::array<int16_t, kMax> kSlotOfId = [] {
    std::array<int16_t, kMax> slots{};
    slots.fill(-1);
    int16_t next = 0;
    for (const AttributeTypeName& entry : kAttributeTypeNames) {
        if (slots[entry.id] < 0) slots[entry.id] = next++;
    }
    return slots;
}();

constexpr size_t kDistinctIds = [] {
    size_t count = 0;
    for (int16_t slot : kSlotOfId) count += slot >= 0;
    return count;
}();

// The order is base, fixed, percent, final fixed, final percent in all three tables. PartOfCode's
// index picks from each, so reordering one would make reads and writes hit different parts.
constexpr AttributeComponent::Setter kSetters[5] = {
    &AttributeData::SetBaseValue, &AttributeData::SetFixedValue, &AttributeData::SetPercentValue,
    &AttributeData::SetFinalFixedValue, &AttributeData::SetFinalPercentValue};
constexpr AttributeComponent::Setter kChangers[5] = {
    &AttributeData::ChangeBaseValue, &AttributeData::ChangeFixedValue, &AttributeData::ChangePercentValue,
    &AttributeData::ChangeFinalFixedValue, &AttributeData::ChangeFinalPercentValue};
constexpr float (AttributeData::*kGetters[5])() const = {
    &AttributeData::GetBaseValue, &AttributeData::GetFixedValue, &AttributeData::GetPercentValue,
    &AttributeData::GetFinalFixedValue, &AttributeData::GetFinalPercentValue};

// The part a code selects, 0..4, or -1 for a last digit outside 1..5.
int PartOfCode(int code) {
    // A negative code has a negative or zero remainder, so it also ends as -1.
    const int digit = code % 10;
    return digit >= 1 && digit <= 5 ? digit - 1 : -1;
}

}  // namespace

void AttributeComponent::Init() {
    // Assigning fresh records discards earlier values, so calling Init again resets the unit's
    // attributes.
    mAttributeList.assign(kDistinctIds, AttributeData{});
    for (const AttributeTypeName& entry : kAttributeTypeNames) {
        mAttributeList[kSlotOfId[entry.id]].Init(static_cast<AttributeType>(entry.id));
    }
}

const AttributeData* AttributeComponent::Find(int id) const {
    // The bounds check must come before the table lookup, which has no check of its own.
    if (id < 0 || id >= kMax) return nullptr;
    const int slot = kSlotOfId[id];
    if (slot < 0 || static_cast<size_t>(slot) >= mAttributeList.size()) return nullptr;
    return &mAttributeList[slot];
}

AttributeData* AttributeComponent::Find(int id) {
    // Casting const away is valid here because this overload runs only on a non-const store.
    return const_cast<AttributeData*>(static_cast<const AttributeComponent*>(this)->Find(id));
}

float AttributeComponent::GetAbilityByType(AttributeType t) const {
    const int code = static_cast<int>(t);
    // Codes below kMax are plain ids. Above that, 1203 splits into id 12 and digit 3, which is
    // index 2, the percent part.
    if (code < kMax) {
        const AttributeData* record = Find(code);
        return record ? record->Get() : 0;
    }
    const AttributeData* record = Find(code / 100);
    const int part = PartOfCode(code);
    if (!record || part < 0) return 0;
    return (record->*kGetters[part])();
}

void AttributeComponent::Apply(AttributeType t, float num, const Setter (&parts)[5]) {
    const int code = static_cast<int>(t);
    const bool whole = code < kMax;
    AttributeData* record = Find(whole ? code : code / 100);
    // A plain id writes the base part, though reading the same id returns the combined value;
    // setting 10 need not read back as 10.
    const int part = whole ? 0 : PartOfCode(code);
    if (!record || part < 0) return;
    (record->*parts[part])(num);
}

void AttributeComponent::SetAbilityByType(AttributeType t, float num) {
    Apply(t, num, kSetters);
}

void AttributeComponent::ChangeAbilityByType(AttributeType t, float num) {
    Apply(t, num, kChangers);
}

float AttributeComponent::ApplyToBaseId(AttributeType t, float num, Setter part) {
    AttributeData* record = Find(static_cast<int>(t));
    if (record) (record->*part)(num);
    // The result is 0 whether or not a record was found, so it says nothing about the new value.
    return 0;
}

float AttributeComponent::SetBaseAbilityByType(AttributeType t, float num) {
    return ApplyToBaseId(t, num, &AttributeData::SetBaseValue);
}

float AttributeComponent::SetFixedAbilityByType(AttributeType t, float num) {
    return ApplyToBaseId(t, num, &AttributeData::SetFixedValue);
}

float AttributeComponent::SetPercentAbilityByType(AttributeType t, float num) {
    return ApplyToBaseId(t, num, &AttributeData::SetPercentValue);
}

float AttributeComponent::ChangeBaseAbilityByType(AttributeType t, float num) {
    return ApplyToBaseId(t, num, &AttributeData::ChangeBaseValue);
}

float AttributeComponent::ChangeFixedAbilityByType(AttributeType t, float num) {
    return ApplyToBaseId(t, num, &AttributeData::ChangeFixedValue);
}

float AttributeComponent::ChangePercentAbilityByType(AttributeType t, float num) {
    return ApplyToBaseId(t, num, &AttributeData::ChangePercentValue);
}
