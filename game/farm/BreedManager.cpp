#include "farm/BreedManager.h"

#include <memory>

#include "engine/core/Resettable.h"
#include "farm/BreedScene.h"

BreedManager& BreedManager::Instance() {
    static std::unique_ptr<BreedManager>* slot = [] {
        auto* s = new std::unique_ptr<BreedManager>();
        engine::RegisterReset([s] { s->reset(); });
        return s;
    }();
    if (!*slot) *slot = std::make_unique<BreedManager>();
    return **slot;
}
