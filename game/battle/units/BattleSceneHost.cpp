/*
 * Keeps the scene's views in one owning list and separates stepping them from destroying them, so
 * a view marked during the step loop stays in the list until the loop is done.
 */
#include "battle/units/BattleSceneHost.h"

#include "battle/units/BattleBaseObjectUnit.h"

BattleSceneHost::BattleSceneHost() = default;

// Defined here, where BattleBaseObjectUnit is complete, because the list's unique_ptr needs the
// full type to delete a view.
BattleSceneHost::~BattleSceneHost() = default;

BattleBaseObjectUnit* BattleSceneHost::AddBattleUnit(std::unique_ptr<BattleBaseObjectUnit> unit) {
    mBattleUnitList.push_back(std::move(unit));
    return mBattleUnitList.back().get();
}

void BattleSceneHost::StepBattleUnits(float time) {
    // A view's update may add views (summons, children): index loop, size re-read.
    for (size_t i = 0; i < mBattleUnitList.size(); ++i) mBattleUnitList[i]->BattleUpdate(time);
}

void BattleSceneHost::DestroyMarkedBattleUnits() {
    // Marked views run SelfDestroy first; the erase below then frees them.
    for (auto& view : mBattleUnitList)
        if (view->mNeedDestroy) view->SelfDestroy();
    std::erase_if(mBattleUnitList, [](const auto& view) { return view->mNeedDestroy; });
}
