/*
 * Refuses a point inside the target's rectangle and accepts it otherwise, also when the target is
 * gone or has no rectangle.
 */
#include "guide/GuidanceEventPenetrate.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

bool GuidanceEventPenetrate::IsRaycastLocationValid(engine::Vector2 canvasPoint) const {
    const engine::Image* target = targetImage.Get();
    if (!target) return true;
    const engine::RectTransform* rect = engine::RectTransform::Of(target->GetGameObject());
    return !rect || !rect->ContainsCanvasPoint(canvasPoint);
}
