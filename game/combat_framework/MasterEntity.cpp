/*
 * Creates, drives and tears down the single root of a battle's entities. A static unique pointer
 * owns the master while Instance is the raw pointer others read, and Create and Destroy keep the
 * two in step. Kept objects stay in memory until the master is freed, even once disposed; both
 * update calls go through one walk over the components.
 */
#include "combat_framework/MasterEntity.h"

#include <exception>

#include "combat_framework/FrameworkEntityClasses.h"
#include "engine/core/Resettable.h"
#include "framework/Log.h"

namespace Vorn::Combat {

namespace {

std::unique_ptr<MasterEntity>& Owned() {
    static std::unique_ptr<MasterEntity> master;
    return master;
}

}  // namespace

MasterEntity* MasterEntity::Create() {
    // Hooks Destroy into the engine's reset, once, however many battles are created.
    static const bool resettable = (engine::RegisterReset([] { Destroy(); }), true);
    (void)resettable;
    FrameworkEntityClasses::Register();
    if (!Instance) {
        Owned() = std::make_unique<MasterEntity>();
        Instance = Owned().get();
    }
    return Instance;
}

void MasterEntity::Destroy() {
    if (!Instance) return;
    Entity::Destroy(Instance);
    // Freed only after the whole tree has run its teardown, so nothing reads a freed entity.
    std::unique_ptr<MasterEntity> master = std::move(Owned());
    // Cleared before the memory is released, so destructors that look at Instance find no master.
    Instance = nullptr;
    master.reset();
}

int MasterEntity::LiveEntityCount() {
    if (!Instance) return 0;
    int count = 0;
    for (auto& [type, list] : Instance->Entities) {
        // Disposed entities remain in the lists until the master goes, so they have to be left out
        // of the count.
        for (auto& entity : list) count += entity->IsDisposed ? 0 : 1;
    }
    return count;
}

void MasterEntity::Update(float dt) {
    Walk(dt, true);
}

void MasterEntity::FixedUpdate(float dt) {
    // Passing false makes this walk include components that are not enabled.
    Walk(dt, false);
}

void MasterEntity::Keep(std::unique_ptr<Entity> entity) {
    // The dereference makes typeid report the concrete class, not Entity. The key has to be taken
    // before the pointer is moved away.
    auto& list = Entities[typeid(*entity)];
    list.push_back(std::move(entity));
}

Component* MasterEntity::Keep(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // This list owns the component; AllComponents holds a bare pointer, so dropping an entry there
    // frees nothing.
    mOwnedComponents.push_back(std::move(component));
    AllComponents.push_back(raw);
    return raw;
}

// Newest first; a component added during the walk waits for the next one.
void MasterEntity::Walk(float dt, bool onlyEnabled) {
    for (size_t i = AllComponents.size(); i-- > 0;) {
        // An Update may have shortened the list, leaving the index past its end.
        if (i >= AllComponents.size()) continue;
        Component* component = AllComponents[i];
        if (component->IsDisposed) {
            // Erasing shifts down entries already visited, so none is skipped: with three entries,
            // removing index 1 moves the last one there and the walk goes on at 0.
            AllComponents.erase(AllComponents.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (onlyEnabled && !component->GetEnable()) continue;
        // A component that throws a standard exception is logged, and the rest still get their
        // update.
        try {
            component->Update(dt);
        } catch (const std::exception& e) {
            Log::Error(e);
        }
    }
}

}  // namespace Vorn::Combat
