#include "guide/UnforceGuideCtrl.h"

void UnforceGuideCtrl::Start() {
    CustomBehaviour::Start();
    StartScheduler([this] { Look(); }, kLookInterval, -1);
}

// Soft hints are shown only through GuideManager::AddUnforceGuide; the look starts none.
void UnforceGuideCtrl::Look() {}
