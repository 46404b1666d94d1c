#pragma once
#include "framework/CustomBehaviour.h"

// Base of a scene component of which one instance exists: it registers itself when created and
// unregisters when destroyed. A subclass that overrides Awake or OnDestroy calls these first.
template <typename T>
class SceneSingleton : public CustomBehaviour {
  public:
    static T* Instance() { return sInstance; }

    void Awake() override { sInstance = static_cast<T*>(this); }
    void OnDestroy() override {
        if (sInstance == this) sInstance = nullptr;
    }

  private:
    static inline T* sInstance = nullptr;
};
