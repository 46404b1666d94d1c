/*
 * Tests a world point against the shape by carrying it into the object's local space, and lists
 * the collider in UiSystem while it is enabled.
 */
#include "engine/ui/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Collider2D::ContainsWorldPoint(Vector2 world) const {
    const Affine m = WorldMatrixOf(*GetGameObject());
    // Inverse answers identity for a degenerate map, which would test the world point as if it
    // were local.
    if (m.Determinant() == 0) return false;
    return ContainsLocal(m.Inverse().Apply(world) - offset);
}

int Collider2D::SortingOrder() const {
    const Renderer* renderer = GetGameObject()->GetComponent<Renderer>();
    if (!renderer) renderer = GetGameObject()->GetComponentInChildren<Renderer>();
    return renderer ? renderer->sortingOrder : 0;
}

void Collider2D::Awake() {
    UiSystem::EnsureInstalled();
}
void Collider2D::OnEnable() {
    UiSystem::Colliders().Add(this);
}
void Collider2D::OnDisable() {
    UiSystem::Colliders().Remove(this);
}

}  // namespace engine
