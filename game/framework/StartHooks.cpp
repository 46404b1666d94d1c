/*
 * Holds the one shared set of hooks and runs each only when set; an unset loadStaticData reports
 * no error.
 */
#include "framework/StartHooks.h"

StartHooks& StartHooks::Instance() {
    static StartHooks hooks;
    return hooks;
}

void StartHooks::BuildKeptManagers(engine::Scene& scene) const {
    if (buildKeptManagers) buildKeptManagers(scene);
}

std::optional<std::string> StartHooks::LoadStaticData() const {
    return loadStaticData ? loadStaticData() : std::nullopt;
}
