#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "farm/BattleMantisObjectData.h"
#include "farm/BreedManager.h"
#include "farm/BreedNestComponent.h"
#include "farm/BreedScene.h"
#include "model/GameFunction.h"
#include "model/GameUi.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "skill_assets/AttributeType.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace farm_test {

// A farm on the shipped tables with the layout of the shipped farm built in code: the wandering
// area x -6..6, y -9..3, the tree-hole area x 11..21, y -7..1, six nests along y 4..5, the toad at
// (5, -10), the stake at (-4.5, -2) and the flower at (4.5, -2). The farm starts on the first step.
class FarmTestBase : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        StaticDataInterface::SetTextSource(testing_support::ReadShippedTable);
        StaticDataInterface::Init();
        GameUi::Sink& sink = GameUi::Current();
        sink.addTip = [this](const std::string& tip) { mTips.push_back(tip); };
        UserModel& model = UserModel::Instance();
        model.mFinishedGuideGroupList.push_back(StaticDataInterface::Guide.GetStartGuideGroupID());
        model.Init();
        BuildFarm();
    }

    engine::GameObject* Marker(const char* name, float x, float y) {
        engine::GameObject* marker = engine::World::Instance().GetActiveScene().CreateObject(name);
        marker->GetTransform().localPosition = {x, y, 0};
        return marker;
    }

    void BuildFarm() {
        mFarmObject = engine::World::Instance().GetActiveScene().CreateObject("Farm");
        mFarm = mFarmObject->AddComponent<BreedScene>();
        using H = engine::Handle<engine::GameObject>;
        mFarm->mSaunterLeftBoundaryObject = H(Marker("SaunterLeft", -6, 0));
        mFarm->mSaunterRightBoundaryObject = H(Marker("SaunterRight", 6, 0));
        mFarm->mSaunterDownBoundaryObject = H(Marker("SaunterDown", 0, -9));
        mFarm->mSaunterUpBoundaryObject = H(Marker("SaunterUp", 0, 3));
        mFarm->mTreeHoleLeftBoundaryObject = H(Marker("HoleLeft", 11, 0));
        mFarm->mTreeHoleRightBoundaryObject = H(Marker("HoleRight", 21, 0));
        mFarm->mTreeHoleDownBoundaryObject = H(Marker("HoleDown", 0, -7));
        mFarm->mTreeHoleUpBoundaryObject = H(Marker("HoleUp", 0, 1));
        mFarm->mSellCenterObject = H(Marker("Toad", 5, -10));
        mFarm->mMuZhuangTargetObject = H(Marker("Stake", -4.5f, -2));
        mFarm->mFlowerTargetObject = H(Marker("Flower", 4.5f, -2));
        mFarm->mHoleCenterObject = H(Marker("HoleCenter", 16, 0));
        mFarm->mFoodStartObject = H(Marker("FoodStart", 0, -10.5f));
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* nestObject =
                Marker("Nest", -5 + 2.0f * static_cast<float>(i), 4 + static_cast<float>(i % 2));
            auto* nest = nestObject->AddComponent<BreedNestComponent>();
            nest->mIndexId = i;
            mFarm->mBreedNestComponentList.emplace_back(nest);
        }
    }

    static BreedManager& Manager() { return BreedManager::Instance(); }

    // The farm's mantis records, in list order.
    static std::vector<BattleMantisObjectData*> Mantises() {
        std::vector<BattleMantisObjectData*> mantises;
        for (BattleBaseObjectData* object : Manager().GetBattleObjectList())
            if (auto* mantis = dynamic_cast<BattleMantisObjectData*>(object)) mantises.push_back(mantis);
        return mantises;
    }

    // A new owned mantis of the species on the farm's wandering area.
    static int64_t Own(const std::string& species = "Mantis1") {
        MantisBaseInfo info;
        info.ID = species;
        return UserModel::Instance().AddMyMantis(info, MantisPlace::Breed);
    }

    // Starts the farm and passes its start-up counter. Without unit templates the mantises have no
    // views, so they get the hunger maximum the dress would give them.
    void StartFarm() {
        Step();
        for (int i = 0; i < 3; ++i) Manager().BattleUpdate(0.1f);
        for (BattleMantisObjectData* mantis : Mantises())
            mantis->SetAttribute(AttributeType::MaxHunger,
                                 StaticDataInterface::Configs.GetFloatDataById("MaxHunger"));
    }

    static void FinishGuideGroup(int group) {
        UserModel::Instance().mFinishedGuideGroupList.push_back(group);
    }

    engine::GameObject* mFarmObject = nullptr;
    BreedScene* mFarm = nullptr;
    std::vector<std::string> mTips;
};

}  // namespace farm_test
