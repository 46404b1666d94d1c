#include "engine/ui/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteResolver.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Affine WorldMatrixOf(const GameObject& object) {
    const Vector3 p = object.GetWorldPosition(), s = object.GetWorldScale();
    return Affine::Translate({p.x, p.y}) * Affine::Rotate(object.GetWorldRotation()) *
           Affine::Scale(s.x, s.y);
}

Vector2 SpriteRenderer::WorldSize() const {
    if (size.x != 0 || size.y != 0 || sprite.empty()) return size;
    const std::optional<Vector2> native = SpriteResolver::NativeSize(sprite);
    if (!native || pixelsPerUnit <= 0) return {1, 1};
    return {native->x / pixelsPerUnit, native->y / pixelsPerUnit};
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& out) const {
    const Vector2 s = WorldSize();
    const Affine world = WorldMatrixOf(*GetGameObject());
    const float x0 = -pivot.x * s.x, y0 = -pivot.y * s.y;
    const Vector2 local[4] = {{x0, y0 + s.y}, {x0 + s.x, y0 + s.y}, {x0 + s.x, y0}, {x0, y0}};
    DrawCommand c;
    c.source = GetGameObject()->GetPath();
    for (int i = 0; i < 4; ++i) {
        const Vector2 w = world.Apply(local[i]);
        c.corners[i] = camera.WorldToCanvas({w.x, w.y, 0});
    }
    c.color = color;
    c.uv = {flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    if (!sprite.empty()) {
        c.spriteKey = sprite;
        c.spriteFile = SpriteResolver::Resolve(sprite).value_or("");
    }
    out.Add(std::move(c));
}

void SpriteRenderer::Awake() {
    UiSystem::EnsureInstalled();
}
void SpriteRenderer::OnEnable() {
    UiSystem::Sprites().Add(this);
}
void SpriteRenderer::OnDisable() {
    UiSystem::Sprites().Remove(this);
}

}  // namespace engine
