#pragma once

// Registers the daily features' components: the sign-in calendar, the seven-day challenge,
// the achievements, the environment upgrades, the shell game and the hero draw.
class DailyScreensRegistration {
  public:
    static void Register();
};
