#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The handbook's statue-shard cell: one picture per statue slot of the shards held, and a light per
// slot for a shard's arrival.
class StatusUiObj : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    static constexpr const char* kShardPath = "Scene/MainScene/Res/";
    static constexpr float kLightTime = 0.1f;

    void OnDestroy() override;
    void RefreshMantis();
    // Lights the shard's slot, re-reads the held shards and redraws, fades the light back and runs
    // the callback.
    void RefreshAnimLight(const std::string& propID, std::function<void()> callBack);
    void ButtonClick(const std::string& name);

    std::vector<engine::Handle<engine::Image>> mMantisStatusSpriteRenders;
    std::vector<engine::Handle<engine::CanvasGroup>> mMantisStatusLightCanvasGs;
    engine::SequencePtr mSequeue;
};
