/*
 * Places sprites as four-cornered quads in canvas space. The renderer combines the camera and
 * object matrices, chooses a size and lets SpriteQuad fill in the corners and the sprite's file;
 * colour, texture flips and material follow on the same command.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteResolver.h"

namespace engine {

Affine WorldMatrixOf(const GameObject& object) {
    const Vector3 p = object.GetWorldPosition(), s = object.GetWorldScale();
    return Affine::Translate({p.x, p.y}) * Affine::Rotate(object.GetWorldRotation()) *
           Affine::Scale(s.x, s.y);
}

Vector2 SpriteNativeWorldSize(const std::string& sprite, float pixelsPerUnit) {
    const std::optional<Vector2> native = SpriteResolver::NativeSize(sprite);
    if (!native || pixelsPerUnit <= 0) return {1, 1};
    return {native->x / pixelsPerUnit, native->y / pixelsPerUnit};
}

void SpriteQuad(DrawCommand& c, const Affine& toCanvas, const std::string& sprite, Vector2 size,
                Vector2 pivot) {
    // Puts the pivot on the local origin: size 2 x 4 with pivot 0.5, 0.5 gives corners (-1, 2),
    // (1, 2), (1, -2), (-1, -2).
    const float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    const Vector2 local[4] = {{x0, y0 + size.y}, {x0 + size.x, y0 + size.y}, {x0 + size.x, y0}, {x0, y0}};
    for (int i = 0; i < 4; ++i) c.corners[i] = toCanvas.Apply(local[i]);
    if (!sprite.empty()) {
        c.spriteKey = sprite;
        if (const std::string* file = SpriteResolver::ResolvedFile(sprite)) c.spriteFile = *file;
    }
}

Vector2 SpriteRenderer::WorldSize() const {
    // Only 0 x 0 asks for the native size; 3 x 0 is returned as it stands.
    if (size.x != 0 || size.y != 0 || sprite.empty()) return size;
    return SpriteNativeWorldSize(sprite, pixelsPerUnit);
}

void SpriteRenderer::Draw(const Camera& camera, DrawList& out) const {
    DrawCommand& c = out.Next();
    SpriteQuad(c, camera.WorldToCanvasMap() * WorldMatrixOf(*GetGameObject()), sprite, WorldSize(), pivot);
    c.source = GetGameObject()->GetPath();
    c.color = color;
    // A flipped axis starts at 1 with extent -1, so it runs back to 0.
    c.uv = {flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    ApplyMaterial(c);
}

}  // namespace engine
