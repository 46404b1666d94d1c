#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "framework/CustomBehaviour.h"

struct MyMantisInfo;

// The farm inside the main scene. For now it only keeps the mantis units it was asked to place and
// where its camera looks.
class BreedScene : public CustomBehaviour {
  public:
    void Awake() override;
    void OnDestroy() override;

    // Places a farm unit for the owned mantis at once, whatever its place.
    void AddMantisUnit(const MyMantisInfo& mInfo);
    // Announces the tree hole and moves the camera there at once.
    void ChangeCameraToHole();

    // The sell prompt; a successful sale hides it.
    engine::Handle<engine::GameObject> mNeedSellObject;
    // The uids of the mantises that have a unit on the farm, in the order they were placed.
    std::vector<int64_t> mMantisUnitUids;
    bool mIsInHole = false;
};
