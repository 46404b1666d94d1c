#include "model/ModelHooks.h"

#include "engine/core/Resettable.h"

ModelHooks& ModelHooks::Instance() {
    static ModelHooks* hooks = [] {
        auto* h = new ModelHooks();
        engine::RegisterReset([h] { *h = ModelHooks(); });
        return h;
    }();
    return *hooks;
}
