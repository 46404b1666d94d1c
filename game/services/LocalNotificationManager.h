/*
 * Declares a scene singleton whose notification calls have no effect: scheduling and clearing have
 * empty bodies, and the status queries return constants.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "framework/SceneSingleton.h"

// The place for local notifications; it schedules none.
class LocalNotificationManager final : public SceneSingleton<LocalNotificationManager> {
  public:
    static const std::vector<std::string>& Texts();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    void RequestNotificationPermission();
    // The three status answers are fixed: permission is not held, it counts as already requested,
    // and nothing is scheduled. None of them depends on the device's settings.
    bool IsHasPermission() const { return false; }
    bool IsRequestedPermission() const { return true; }
    bool IsHasScheduled() const { return false; }
    void ScheduleDailyNotification(const std::string& /*title*/, const std::string& /*des*/, int /*hour*/,
                                   int /*minute*/) {}
    void ScheduleDefaultNotification() {}
    void ClearAllNotification() {}

  private:
    engine::Routine _RequestNotificationPermission();
};
