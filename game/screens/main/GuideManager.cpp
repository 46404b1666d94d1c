/*
 * Creates the guide once, on first use; a reset overwrites it in place, so references stay valid.
 */
#include "screens/main/GuideManager.h"

#include "engine/core/Resettable.h"

GuideManager& GuideManager::Instance() {
    static GuideManager* guide = [] {
        auto* g = new GuideManager();
        engine::RegisterReset([g] { *g = GuideManager(); });
        return g;
    }();
    return *guide;
}
