/*
 * Passes a pointer click or a direct Click to the bound handler and then the listeners, once the
 * button and its ancestors allow it.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Button::SetHandler(Handler handler, std::optional<std::string> argument) {
    mHandler = std::move(handler);
    mArgument = std::move(argument);
}

std::string Button::Argument() const {
    return mArgument.value_or(GetGameObject()->GetName());
}

bool Button::IsInteractable() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    // The search starts at the button's own object, and one enabled group that is not interactable
    // is enough to block.
    for (const GameObject* o = GetGameObject(); o; o = o->GetParent())
        if (const CanvasGroup* g = o->GetComponent<CanvasGroup>(); g && g->IsEnabled() && !g->interactable)
            return false;
    return true;
}

void Button::Click() {
    if (!IsInteractable()) return;
    if (mHandler) mHandler(Argument());
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

}  // namespace engine
