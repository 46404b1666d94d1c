/*
 * Builds a ready-to-play farm state in the singletons, then instantiates the farm template as a
 * separate step. Assets and tables come first, because finishing the guide groups walks the loaded
 * Guide table and each mantis reads its hunger from the Configs table.
 */
#include "support/ShippedFarm.h"

#include <string>

#include "boot/GameScenes.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/Template.h"
#include "farm/BreedScene.h"
#include "model/GameUi.h"
#include "model/MyMantisInfo.h"
#include "model/UserModel.h"
#include "support/ShippedTables.h"
#include "tables/StaticDataInterface.h"

namespace testing_support {

void PrepareShippedFarm(int mantises, int species) {
    engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR);
    GameScenes::Register();
    UseShippedTables();
    // Tips are swallowed by an empty callback.
    GameUi::Current().addTip = [](const std::string&) {};
    UserModel& model = UserModel::Instance();
    FinishEveryGuideGroup();
    model.Init();
    model.mChapterID = 30;
    model.mIsOpenAutoBreed = true;
    model.mFoodCount = 1000000;
    // Cleared after Init, so the farm holds just the mantises added below.
    model.mMyMantisInfos.clear();
    for (int i = 0; i < mantises; ++i) {
        MantisBaseInfo info;
        // With species = 3 and five mantises the ids are Mantis1, 2, 3, 1, 2. species must not be
        // 0 when mantises is positive, as it is the divisor.
        info.ID = "Mantis" + std::to_string(i % species + 1);
        info.hunger = StaticDataInterface::Configs.GetFloatDataById("MaxHunger");
        model.AddMyMantis(info, MantisPlace::Breed);
    }
}

void OpenShippedFarm() {
    engine::Template::Instantiate(BreedScene::kFarmTemplate, nullptr);
}

}  // namespace testing_support
