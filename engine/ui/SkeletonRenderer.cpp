/*
 * Turns a skeleton's current pose into sprite quads in the draw list. The shared function walks
 * the slots, picks a sprite, size and pivot for each, and chains bone and region transforms into
 * canvas space, leaving the last touches to the caller's callback. The world renderer supplies a
 * map through object and camera, plus its colour and effects.
 */
#include "engine/ui/SkeletonRenderer.h"

#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {

// The product acts right to left: scale, then rotation, then the move to the bone's position.
Affine BoneMatrix(const Skeleton::WorldTransform& t) {
    return Affine::Translate(t.position) * Affine::Rotate(t.rotation) * Affine::Scale(t.scale.x, t.scale.y);
}

}  // namespace

void AppendSkeletonQuads(const Skeleton& skeleton, const Affine& toCanvas, const std::string& source,
                         const std::function<void(DrawCommand&)>& finish, DrawList& out) {
    const SkeletonData& data = skeleton.Data();
    const std::vector<Skeleton::WorldTransform>& bones = skeleton.WorldTransforms();
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const std::string& attachment = skeleton.GetSlotAttachment(static_cast<int>(i));
        if (attachment.empty()) continue;
        const RegionData* region = skeleton.GetSlotRegion(static_cast<int>(i));
        // Without a region the attachment's name is itself the sprite key, drawn centred on the
        // bone at native size.
        const std::string& sprite = region ? region->sprite : attachment;
        Affine place = toCanvas * BoneMatrix(bones[static_cast<size_t>(data.slots[i].bone)]);
        // Both sides must be positive: a region of 64 x 0 takes the sprite's native size, one
        // pixel to a skeleton unit.
        const bool sized = region && region->size.x > 0 && region->size.y > 0;
        const Vector2 size = sized ? region->size : SpriteNativeWorldSize(sprite, 1);
        Vector2 pivot{0.5f, 0.5f};
        if (region) {
            place = place * Affine::Translate(region->offset) * Affine::Rotate(region->rotation) *
                    Affine::Scale(region->scale.x, region->scale.y);
            pivot = region->pivot;
        }
        DrawCommand& c = out.Next();
        SpriteQuad(c, place, sprite, size, pivot);
        c.source.append(source).append(":").append(data.slots[i].name);
        finish(c);
    }
}

void SkeletonRenderer::Draw(const Camera& camera, DrawList& out) const {
    SkeletonAnimation* animation = GetGameObject()->GetComponent<SkeletonAnimation>();
    if (!animation || pixelsPerUnit <= 0) return;
    const Affine toCanvas = camera.WorldToCanvasMap() * WorldMatrixOf(*GetGameObject()) *
                            Affine::Scale(1 / pixelsPerUnit, 1 / pixelsPerUnit);
    AppendSkeletonQuads(
        animation->GetSkeleton(), toCanvas, GetGameObject()->GetPath(),
        [this, effects = Effects()](DrawCommand& c) {
            // Assigned before the effects, so that it cannot overwrite what they write to the
            // command.
            c.color = color;
            effects.ApplyTo(c);
        },
        out);
}

}  // namespace engine
