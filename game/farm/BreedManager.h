#pragma once
#include "engine/core/Handle.h"

class BreedScene;

// The farm's logic singleton. Holds the farm scene while the main scene with its farm is loaded.
class BreedManager {
  public:
    static BreedManager& Instance();

    // Set by the farm scene while it exists; reads empty otherwise.
    engine::Handle<BreedScene> mScene;
};
