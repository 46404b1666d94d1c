#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"
#include "framework/CustomBehaviour.h"

namespace engine {
class Image;
}

// A button that tells a click from a long press, showing its pressed sprite while held. A press let
// go before the hold time is a click, and its long press is withdrawn.
class ButtonLongPress : public CustomBehaviour,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler {
  public:
    static const engine::FieldTable& Fields();

    void Start() override;
    void SetHoldTime(float delayTime) { holdTime = delayTime; }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;
    void OnPointerExit(engine::PointerEventData& data) override;
    void OnPointerClick(engine::PointerEventData&) override {}

    float holdTime = 0.02f;
    bool held = false;
    bool isEnter = false;
    engine::UiEvent<> onClick, onLongPress, onUpPress, onEnterEvent, onExitEvent;
    std::string mNormalSprite, mPressedSprite;
    engine::Handle<engine::Image> mButtonImage;

  private:
    void LongPress();
    void ShowSprite(const std::string& sprite);
    int64_t mPending = -1;
};
