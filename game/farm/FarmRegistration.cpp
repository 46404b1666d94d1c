#include "farm/FarmRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "farm/BreedMantisComponent.h"

void FarmRegistration::Register() {
    engine::ComponentRegistry::Register<BreedMantisComponent>("BreedMantisComponent");
}
