#pragma once
#include <string>

#include "FarmTestBase.h"
#include "farm/BattleEffectGoldData.h"
#include "tables/TableTypes.h"

namespace farm_test {

// The test farm with the butterfly's flight area x -5..5, y -2..2, its post at (7, 2) and the
// intrusion warning; the tables' values the helpers read can be set per test.
class FarmHelperTestBase : public FarmTestBase {
  protected:
    void SetUp() override {
        FarmTestBase::SetUp();
        using H = engine::Handle<engine::GameObject>;
        mFarm->mFlyLeftBoundaryObject = H(Marker("FlyLeft", -5, 0));
        mFarm->mFlyRightBoundaryObject = H(Marker("FlyRight", 5, 0));
        mFarm->mFlyDownBoundaryObject = H(Marker("FlyDown", 0, -2));
        mFarm->mFlyUpBoundaryObject = H(Marker("FlyUp", 0, 2));
        mFarm->mButterflyWaitObject = H(Marker("ButterflyWait", 7, 2));
        mWarning = Marker("Warning", 0, 8);
        mWarning->SetActive(false);
        mFarm->mWarningObject = H(mWarning);
    }

    static void SetConfig(const std::string& key, const std::string& value) {
        StaticDataInterface::Configs.EditRows([&](auto& rows) { rows[key].Value = value; });
    }

    // The upgrade's value at every level.
    static void SetUpgradeValue(StrengthType type, float value) {
        StaticDataInterface::StrengthenLevel.EditRows([&](auto& rows) {
            for (Static_StrengthenLevel_t& row : rows)
                if (row.Id == static_cast<int>(type)) row.ATRValue = value;
        });
    }

    static void Crazy(bool on) { UserModel::Instance().mBreedHelperTime = on ? 600 : 0; }

    // A coin lying at a point, listed with the farm.
    static BattleEffectGoldData* LyingCoin(engine::Vector3 pos, int64_t gold) {
        auto coin = std::make_unique<BattleEffectGoldData>();
        coin->Init();
        coin->mGoldNum = gold;
        coin->SetPos(pos);
        coin->mBoxState = BattleEffectGoldData::kLying;
        coin->mIsInitFinish = true;
        return static_cast<BattleEffectGoldData*>(Manager().AddBattleObjectData(std::move(coin)));
    }

    static int64_t Held(const std::string& prop) {
        const auto& props = UserModel::Instance().mProps;
        const auto found = props.find(prop);
        return found == props.end() ? 0 : found->second;
    }

    engine::GameObject* mWarning = nullptr;
};

}  // namespace farm_test
