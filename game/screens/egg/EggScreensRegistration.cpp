/*
 * Ties the egg screens' component classes to the string names they are registered under. Each
 * string equals its class name, but as a plain literal it does not follow when a class is renamed,
 * so both must be changed together.
 */
#include "screens/egg/EggScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/egg/AutoBreedEggDialog.h"
#include "screens/egg/AutoEggItem.h"
#include "screens/egg/BreedItemUI.h"
#include "screens/egg/BreedPartDialog.h"
#include "screens/egg/CocoonBreakDialog.h"
#include "screens/egg/OpenEggSkeleGCtr.h"

void EggScreensRegistration::Register() {
    engine::ComponentRegistry::Register<CocoonBreakDialog>("CocoonBreakDialog");
    engine::ComponentRegistry::Register<OpenEggSkeleGCtr>("OpenEggSkeleGCtr");
    engine::ComponentRegistry::Register<BreedItemUI>("BreedItemUI");
    engine::ComponentRegistry::Register<BreedPartDialog>("BreedPartDialog");
    engine::ComponentRegistry::Register<AutoBreedEggDialog>("AutoBreedEggDialog");
    engine::ComponentRegistry::Register<AutoEggItem>("AutoEggItem");
}
