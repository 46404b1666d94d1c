#pragma once

// Calls into the device platform. Holds only the end-of-start-up hook so far.
class PlatformHelper {
  public:
    // Runs when start-up has finished; it has no effect.
    static void OnAfterGameInited() {}
};
