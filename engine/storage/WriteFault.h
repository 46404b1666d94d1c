#pragma once

namespace engine {

// A write error put in the way of every save write (whole-file writes and preference store saves),
// as a full or failing disk gives: tests use it so that the failure paths run on any machine.
// 0, the default, lets writes through.
class WriteFault {
  public:
    static void Set(int errorNumber);
    static int Current();
};

}  // namespace engine
