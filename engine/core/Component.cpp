/*
 * Passes a component's enable changes and routine calls on to the world, which owns the
 * scheduling, and to its object, which delivers the hooks.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    if (enabled)
        World::Instance().MarkRunnable(this);
    else if (mRunnable)
        World::Instance().NoteDeactivation();
    // The flag must already be changed here, because RefreshLiveState compares it with mLive.
    if (mGameObject && !IsDestroyed()) mGameObject->RefreshLiveState();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroyed()) return {};
    return World::Instance().StartRoutine(std::move(routine), this);
}

void Component::StopRoutine(const RoutineHandle& routine) {
    World::Instance().StopRoutine(routine);
}

void Component::StopAllRoutines() {
    World::Instance().StopRoutines(this);
}

}  // namespace engine
