#pragma once
#include "engine/platform/Platform.h"

// The desktop platform of the program: a quit the game asks for ends the frame loop after the
// current frame.
class AppPlatform : public engine::Platform {
  public:
    void RequestQuit() override;
    bool QuitRequested() const { return mQuitRequested; }

  private:
    bool mQuitRequested = false;
};
