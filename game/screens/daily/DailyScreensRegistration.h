#pragma once

// Registers the daily features' components: the sign-in calendar, the seven-day challenge,
// the achievements and the hero draw.
class DailyScreensRegistration {
  public:
    static void Register();
};
