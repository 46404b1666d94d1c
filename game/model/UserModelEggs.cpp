/*
 * Moves eggs through the nest slots and the warehouse, and keeps the twin cooldowns and chances.
 * Nest eggs are keyed by slot, while warehouse eggs sit in a list and are addressed by position.
 * Ending a nest egg's countdown can pass it on to the warehouse, which joins the two stores.
 */
#include <algorithm>
#include <cstddef>

#include "model/GameFunction.h"
#include "model/UserModel.h"

namespace {
bool IsWareHouseIndex(const std::vector<MantisEggInfo>& eggs, int index) {
    // The sign is tested first, because a negative index cast to size_t would become a huge
    // number.
    return index >= 0 && static_cast<size_t>(index) < eggs.size();
}
}  // namespace

void UserModel::GenerateEgg(const MantisEggInfo& eggInfo) {
    mMantisEggInfos.insert_or_assign(eggInfo.slotIndex, eggInfo);
    MarkChanged();
}

void UserModel::RefreshIsBuWenDingBreed() {
    mIsFirstBuWenDingBreed = false;
    MarkChanged();
}

void UserModel::OpenMantisEgg(int slotIndex) {
    BreakGenerateEgg(slotIndex);
}

void UserModel::ClearMantisEggDownTime(int slotIndex) {
    const auto it = mMantisEggInfos.find(slotIndex);
    if (it == mMantisEggInfos.end()) return;
    it->second.downTime = 0;
    MarkChanged();
    // A negative count is raised to 0 before the cast, otherwise -1 would read as almost unlimited
    // room.
    const size_t capacity = static_cast<size_t>(std::max(0, GameFunction::GetUnlockAutoBreedCount()));
    if (!mIsOpenAutoBreed || mWareHouseEggInfos.size() >= capacity) return;
    // The egg is handed over before its slot is broken, because the iterator still points into the
    // nest map.
    AddWareHorseEgg(it->second);
    BreakGenerateEgg(slotIndex);
}

void UserModel::OpenWareHorseEggByIndex(int index) {
    BreakWareHorsemantisEgg(index);
}

void UserModel::BreakWareHorsemantisEgg(int index) {
    if (!IsWareHouseIndex(mWareHouseEggInfos, index)) return;
    // Later eggs move down one place: after erasing index 1 of three, the former index 2 is 1, so
    // indexes held by callers go stale.
    mWareHouseEggInfos.erase(mWareHouseEggInfos.begin() + index);
    MarkChanged();
}

void UserModel::ClearWareHorseMantisEggDownTime(int index) {
    if (!IsWareHouseIndex(mWareHouseEggInfos, index)) return;
    mWareHouseEggInfos[static_cast<size_t>(index)].downTime = 0;
    MarkChanged();
}

void UserModel::OpenAutoBreed(bool isOpen) {
    mIsOpenAutoBreed = isOpen;
    MarkChanged();
}

void UserModel::TriggerDoubleEggZiZhiCD(int64_t cooldown) {
    mDoubleEggZiZhiCD = cooldown;
    mDoubleEggZiZhiProbability = 0;
    MarkChanged();
}

void UserModel::TriggerDoubleEggFormulaCD(int64_t cooldown) {
    mDoubleEggFormula = cooldown;
    mDoubleEggFormulProbability = 0;
    MarkChanged();
}

void UserModel::UpdateDoubleEggZiZhiProbability(float layering) {
    mDoubleEggZiZhiProbability += layering;
    MarkChanged();
}

void UserModel::UpdateDoubleEggFormulaProbability(float layering) {
    mDoubleEggFormulProbability += layering;
    MarkChanged();
}
