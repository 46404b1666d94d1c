#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The banner that announces a reached achievement or a finished main-quest task.
class ShowFinishedEffectComponent : public engine::Component {
  public:
    static const engine::FieldTable& Fields();
    static ShowFinishedEffectComponent* Instance() { return sInstance.Get(); }

    void Awake() override;
    // Sets the banner's text and plays its "Show" animation from the start.
    void ShowEffect(const std::string& text);

    engine::Handle<engine::Animator> mEffectAnim;
    engine::Handle<engine::Text> mText;

  private:
    static inline engine::Handle<ShowFinishedEffectComponent> sInstance;
};
