#pragma once

// Registers the daily features' components: the sign-in calendar and the achievements.
class DailyScreensRegistration {
  public:
    static void Register();
};
