#pragma once
#include "framework/SceneSingleton.h"

// The daily store. Does not yet load the store, check for a new day or start the 60-second check.
class ReflashDataManager : public SceneSingleton<ReflashDataManager> {
  public:
    void Init();
};
