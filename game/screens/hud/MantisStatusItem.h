#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
class Text;
}  // namespace engine

// The statue on the farm: one world sprite per shard slot (slot n at index n - 1) showing the
// held shard's picture, a light per slot that flashes when a new shard lands, and the star text
// of the chapter's best grade beyond the first.
class MantisStatusItem : public engine::Component {
  public:
    static constexpr float kLightTime = 0.1f;

    static const engine::FieldTable& Fields();

    void OnDestroy() override;

    void RefreshMantis();
    // Flashes the light of the shard's slot, reloads the held shards and calls back; a shard with
    // no row or outside the lights does nothing, not even the callback.
    void RefreshAnimLight(const std::string& mantisStatueID, std::function<void()> callBack);

    engine::Handle<engine::Text> mStarTxt;
    std::vector<engine::Handle<engine::SpriteRenderer>> mMantisStatusSpriteRenders;
    std::vector<engine::Handle<engine::CanvasGroup>> mMantisStatusLightCanvasGs;
    engine::SequencePtr mSequeue;

  private:
    void RefreshStar();
};
