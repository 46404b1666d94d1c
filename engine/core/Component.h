#pragma once
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;

// Behaviour attached to a GameObject. The world calls the lifecycle hooks: Awake when the object
// is first active, OnEnable/OnDisable when the component becomes live or stops being live, Start
// once before its first Update (or FixedUpdate), FixedUpdate at each fixed-rate step while live,
// Update each frame while live, OnDestroy when destroyed.
class Component : public Object {
  public:
    ~Component() override = default;

    GameObject* GetGameObject() const { return mGameObject; }
    bool IsEnabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in its hierarchy, and not destroyed. Defined inline in
    // GameObject.h: the update passes ask it of every live component each frame.
    inline bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationQuit() {}

    // Runs the routine's first step now; later steps run in the frame loop. The routine is
    // destroyed, never resumed, when this component is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& routine);
    void StopAllRoutines();

  private:
    friend class GameObject;
    friend class World;
    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mLive = false;      // OnEnable delivered and OnDisable not yet
    bool mRunnable = false;  // in the world's list of components its passes visit
    uint64_t mSerial = 0;    // creation order in the world
};

}  // namespace engine
