#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Text.h"
#include "framework/BaseDialog.h"

// The stand-in SDK's rewarded ad as the player sees it: the seconds left and a close button that
// ends the ad early, without its reward.
class StandInAdDialog : public BaseDialog {
  public:
    static constexpr const char* kPath = "Dialog/StandInAd/StandInAdDialog.prefab";
    static constexpr const char* kSecondsLeft = "secondsLeft";

    static const engine::FieldTable& Fields();
    // The stand-in SDK's countdown: opens the dialog with the shared parameters, updates the seconds
    // left in them, and closes it at 0.
    static void ShowCountdown(const DialogParametersPtr& parameters, int secondsLeft);
    static std::string CountdownText(int secondsLeft);

    void Update() override;
    void ButtonClick(const std::string& name);

    engine::Handle<engine::Text> mCountdownText;
};
