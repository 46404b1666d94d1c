#include "screens/hud/HudScreensRegistration.h"

#include "engine/ui/ComponentRegistry.h"
#include "screens/hud/DownWeight.h"
#include "screens/hud/HeadWidget.h"
#include "screens/hud/RedTipWidget.h"

void HudScreensRegistration::Register() {
    engine::ComponentRegistry::Register<DownWeight>("DownWeight");
    engine::ComponentRegistry::Register<HeadWidget>("HeadWidget");
    engine::ComponentRegistry::Register<RedTipWidget>("RedTipWidget");
}
