#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A clickable UI object. A click calls the bound handler with its argument (the button's object name
// unless a template gives another), then the listeners. A button that is not interactable, or lies
// under a canvas group that is not, ignores clicks.
class Button : public Component, public IPointerClickHandler {
  public:
    using Handler = std::function<void(const std::string&)>;

    bool interactable = true;
    UiEvent<> onClick;  // listeners, called after the handler

    // Binds the handler; without an argument the button's name is passed.
    void SetHandler(Handler handler, std::optional<std::string> argument = std::nullopt);
    std::string Argument() const;
    bool IsInteractable() const;
    // Runs the click as if tapped (when interactable).
    void Click();

    void OnPointerClick(PointerEventData& data) override;

  private:
    Handler mHandler;
    std::optional<std::string> mArgument;
};

}  // namespace engine
