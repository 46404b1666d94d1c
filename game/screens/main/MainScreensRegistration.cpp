/*
 * Binds names to component classes in the registry and adds one part to the main scene. Register
 * only records these bindings; the work inside the scene part's lambda waits until that part is
 * run.
 */
#include "screens/main/MainScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "engine/ui/Template.h"
#include "framework/Constant.h"
#include "framework/DialogManager.h"
#include "framework/MainSceneParts.h"
#include "screens/main/AdTipOpenDialog.h"
#include "screens/main/CommonAdPopDialog.h"
#include "screens/main/GoodsItem.h"
#include "screens/main/GoodsItemInfoDialog.h"
#include "screens/main/GoodsReward.h"
#include "screens/main/PropNoEnoughDialog.h"
#include "screens/main/ShowRewardPropsDialog.h"
#include "screens/main/TextTipDialog.h"

void MainScreensRegistration::Register() {
    // The string is the key of the class in the registry, so whatever refers to a component by
    // name must use exactly this spelling.
    engine::ComponentRegistry::Register<GoodsItem>("GoodsItem");
    engine::ComponentRegistry::Register<GoodsReward>("GoodsReward");
    engine::ComponentRegistry::Register<GoodsItemInfoDialog>("GoodsItemInfoDialog");
    engine::ComponentRegistry::Register<PropNoEnoughDialog>("PropNoEnoughDialog");
    engine::ComponentRegistry::Register<AdTipOpenDialog>("AdTipOpenDialog");
    engine::ComponentRegistry::Register<CommonAdPopDialog>("CommonAdPopDialog");
    engine::ComponentRegistry::Register<ShowRewardPropsDialog>("ShowRewardPropsDialog");
    engine::ComponentRegistry::Register<TextTipDialog>("TextTipDialog");
    // The bottom bar; a unit panel left open by the battle closes as the main scene starts.
    MainSceneParts::Register("DownWeight", [](engine::Scene&) {
        // The manager may be absent, and the dialog is destroyed only if it exists; in either
        // other case the bar is still created.
        DialogManager* dialogs = DialogManager::Instance();
        if (dialogs && dialogs->IsDialogExist(Constant::BattleMantisMsgDialog))
            dialogs->DestroyDialog(Constant::BattleMantisMsgDialog);
        // The bar is instantiated without a parent object, after the old panel has been dealt
        // with.
        engine::Template::Instantiate(kDownWeightTemplate, nullptr);
    });
}
