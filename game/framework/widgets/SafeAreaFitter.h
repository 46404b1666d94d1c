#pragma once
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

// Pulls a full-screen panel away from the notch and the bottom edge on notched phones.
class SafeAreaFitter : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    // The safe area is shorter than the screen.
    static bool IsNotch();

    void Start() override;

    bool mDelayCheck = false;

  private:
    // True when it fitted the panel (once at most).
    bool Fit();
    bool mFitted = false;
};
