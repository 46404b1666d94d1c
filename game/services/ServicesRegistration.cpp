#include "services/ServicesRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "services/StandInAdDialog.h"

void ServicesRegistration::Register() {
    engine::ComponentRegistry::Register<StandInAdDialog>("StandInAdDialog");
}
