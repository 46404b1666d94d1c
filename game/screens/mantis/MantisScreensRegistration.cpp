#include "screens/mantis/MantisScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/mantis/MantisSpineRoot.h"
#include "screens/mantis/MantisUIRoot.h"

void MantisScreensRegistration::Register() {
    engine::ComponentRegistry::Register<MantisSpineRoot>("MantisSpineRoot");
    engine::ComponentRegistry::Register<MantisUIRoot>("MantisUIRoot");
}
