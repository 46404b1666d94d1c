#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "framework/BaseDialog.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class MantisUIRoot;

// The gallery of the mantis display kit: skeletal mantises idling (one molted, one mirrored), a
// world skeleton under the camera, portraits in both tone sets with a flash, talent icons in every
// look, a reward cell of every goods kind and a button for each popup and prompt.
class MantisKitDemo : public CustomBehaviour {
  public:
    static constexpr const char* kSceneName = "MantisKitDemo";
    static constexpr float kFlashInterval = 0.6f;

    static void Build(engine::Scene& scene);

    void Start() override;

    engine::Handle<engine::GameObject> mCanvas;
    engine::Handle<engine::GameObject> mWorldMantis;

  private:
    struct Popup {
        const char* caption;
        std::string path;
        DialogParameters parameters;
    };

    void PrepareModel();
    void BuildSkeletons();
    void BuildPortraits();
    void BuildTalentIcons();
    void BuildRewardCells();
    void BuildPopupButtons();
    void PlaceWorldMantis();
    std::vector<Popup> Popups() const;

    engine::Handle<MantisUIRoot> mFlashingPortrait;
};
