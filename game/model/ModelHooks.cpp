#include "model/ModelHooks.h"

#include "engine/core/Resettable.h"
#include "model/GameFunction.h"

ModelHooks& ModelHooks::Instance() {
    static ModelHooks* hooks = [] {
        auto* h = new ModelHooks();
        engine::RegisterReset([h] { *h = ModelHooks(); });
        return h;
    }();
    return *hooks;
}

ModelHooks::ModelHooks()
    : execTaskEvent([](TaskType type, int64_t times, int condition) {
          GameFunction::ExecTaskEvent(type, static_cast<int>(times), condition);
      }) {}
