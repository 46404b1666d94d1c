/*
 * Maps points between the world (y up) and the canvas (y down) from the object's world position
 * and one zoom. Enabling and disabling keep the shared camera list current, and Main takes its
 * front entry.
 */
#include "engine/ui/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Camera* Camera::Main() {
    const auto& cameras = UiSystem::Cameras().Items();
    return cameras.empty() ? nullptr : cameras.front();
}

float Camera::Zoom() const {
    // The default size 5 gives 960 / 5 = 192 canvas units per world unit.
    return orthographicSize > 0 ? Canvas::kHeight * 0.5f / orthographicSize : 1.0f;
}

Vector2 Camera::WorldToCanvas(Vector3 world) const {
    const Vector3 eye = GetGameObject()->GetWorldPosition();
    const float zoom = Zoom();
    return {Canvas::kWidth * 0.5f + (world.x - eye.x) * zoom,
            Canvas::kHeight * 0.5f - (world.y - eye.y) * zoom};
}

Affine Camera::WorldToCanvasMap() const {
    const Vector3 eye = GetGameObject()->GetWorldPosition();
    const float zoom = Zoom();
    // The scale applies first, then the shift, so y becomes 960 - (world.y - eye.y) * zoom, as in
    // WorldToCanvas.
    return Affine::Translate({Canvas::kWidth * 0.5f - eye.x * zoom, Canvas::kHeight * 0.5f + eye.y * zoom}) *
           Affine::Scale(zoom, -zoom);
}

Vector3 Camera::CanvasToWorld(Vector2 canvas) const {
    const Vector3 eye = GetGameObject()->GetWorldPosition();
    const float zoom = Zoom();
    return {eye.x + (canvas.x - Canvas::kWidth * 0.5f) / zoom,
            eye.y - (canvas.y - Canvas::kHeight * 0.5f) / zoom, 0};
}

void Camera::Awake() {
    UiSystem::EnsureInstalled();
}
void Camera::OnEnable() {
    UiSystem::Cameras().Add(this);
}
void Camera::OnDisable() {
    UiSystem::Cameras().Remove(this);
}

}  // namespace engine
