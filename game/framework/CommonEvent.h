#pragma once
#include "framework/CustomBehaviour.h"

// Turns the engine's focus and quit notices into application routes on the bus. Kept across scene
// loads from the moment it starts.
class CommonEvent : public CustomBehaviour {
  public:
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;
};
