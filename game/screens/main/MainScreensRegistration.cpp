#include "screens/main/MainScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/main/GoodsItem.h"

void MainScreensRegistration::Register() {
    engine::ComponentRegistry::Register<GoodsItem>("GoodsItem");
}
