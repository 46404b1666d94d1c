/*
 * Builds one shared hook set on first use and empties it in place on reset.
 */
#include "model/FarmHooks.h"

#include "engine/core/Resettable.h"

FarmHooks& FarmHooks::Instance() {
    static FarmHooks* hooks = [] {
        auto* h = new FarmHooks();
        engine::RegisterReset([h] { *h = FarmHooks(); });
        return h;
    }();
    return *hooks;
}
