/*
 * Starts the base class first, then schedules Look at intervals of kLookInterval.
 */
#include "screens/main/UnforceGuideCtrl.h"

void UnforceGuideCtrl::Start() {
    CustomBehaviour::Start();
    StartScheduler([this] { Look(); }, kLookInterval, -1);
}

void UnforceGuideCtrl::Look() {
    if (mList.empty()) return;
    (void)mList.front();
}
