#pragma once
#include "framework/SceneSingleton.h"

// The server configuration. Does not yet request it from the developer's service.
class NetConfigManager : public SceneSingleton<NetConfigManager> {
  public:
    // Starts loading the configuration in the background.
    void Init();
};
