#include "screens/mantis/MantisScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/mantis/MantisSpineRoot.h"

void MantisScreensRegistration::Register() {
    engine::ComponentRegistry::Register<MantisSpineRoot>("MantisSpineRoot");
}
