/*
 * Converts between canvas points and positions under a parent, and copies images, so that an
 * effect can start or end at another object's place. Layout is forced before a rectangle is read,
 * because its values may be out of date.
 */
#include "framework/widgets/UiPlacement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using engine::Vector2;

Vector2 UiPlacement::CanvasCenterOf(engine::GameObject* object) {
    engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    if (!rect) return {};
    rect->ForceUpdate();
    return rect->GetCanvasCenter();
}

Vector2 UiPlacement::AnchoredAt(engine::GameObject* parent, Vector2 canvasPoint) {
    engine::RectTransform* rect = parent ? engine::RectTransform::Of(parent) : nullptr;
    if (!rect) return canvasPoint;
    rect->ForceUpdate();
    const engine::RectF r = rect->GetRect();
    // Measures from the rectangle's centre, not its pivot: with r.x 0 and width 200, local x 150
    // becomes 50.
    return rect->CanvasToLocal(canvasPoint) - Vector2{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

engine::GameObject* UiPlacement::CopyImage(const engine::Image& source, engine::GameObject* parent) {
    engine::GameObject* copy = engine::CreateUiObject(parent, source.GetGameObject()->GetName());
    if (engine::RectTransform* from = engine::RectTransform::Of(source.GetGameObject())) {
        from->ForceUpdate();
        // Takes the laid-out size, as a stretched source's sizeDelta is not its size.
        engine::RectTransform::Of(copy)->sizeDelta = {from->GetRect().w, from->GetRect().h};
    }
    auto* image = copy->AddComponent<engine::Image>();
    image->sprite = source.sprite;
    image->color = source.color;
    image->raycastTarget = false;
    copy->SetActive(true);
    return copy;
}
