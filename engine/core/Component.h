#pragma once
#include <cstdint>
#include <type_traits>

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

    // The lifecycle steps the update passes call, as bits: a component whose class defines none of
    // them (most widgets and renderers) is never visited, and one is visited only by the passes of
    // the steps it defines (and by the first pass that reaches it, for its Start).
    enum Step : uint8_t { kStart = 1, kUpdate = 2, kFixedUpdate = 4 };
    // The steps T or a class between it and Component defines. &T::Update names Component's own
    // member (of type void (Component::*)()) only when no class on the way declares one; a step
    // that cannot be named from here (declared private) counts as defined.
    template <typename T>
    static constexpr uint8_t StepsOf() {
        using Own = void (Component::*)();
        uint8_t steps = 0;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Start), Own>; }) steps |= kStart;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Own>; }) steps |= kUpdate;
        if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Own>; })
            steps |= kFixedUpdate;
        return steps;
    }
    // The steps still to come: Start only until it has run.
    uint8_t PendingSteps() const { return mStarted ? mSteps & ~kStart : mSteps; }

    GameObject* mGameObject = nullptr;
    uint8_t mSteps = kStart | kUpdate | kFixedUpdate;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mLive = false;      // OnEnable delivered and OnDisable not yet
    bool mRunnable = false;  // in the world's list of components its passes visit
    uint64_t mSerial = 0;    // creation order in the world
};

}  // namespace engine
