/*
 * Keeps a renderer in the UI system's list while it is enabled and copies its material's effect
 * values into draw commands.
 */
#include "engine/ui/Renderer.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Renderer::Awake() {
    UiSystem::EnsureInstalled();
}

void Renderer::OnEnable() {
    // Taken anew at each enabling, so a renderer switched off and on gets a new place among equals
    // in the world order.
    mLiveSerial = UiSystem::NextLiveSerial();
    UiSystem::Renderers().Add(this);
}

void Renderer::OnDisable() {
    UiSystem::Renderers().Remove(this);
}

Renderer::MaterialEffects Renderer::Effects() const {
    return {mMaterial.GetFloat(Material::kFadeAmount), mMaterial.GetFloat(Material::kHitEffectBlend),
            mMaterial.GetColor(Material::kHitEffectColor), mMaterial.GetFloat(Material::kNegativeAmount)};
}

void Renderer::MaterialEffects::ApplyTo(DrawCommand& c) const {
    c.fade = fade;
    c.hitBlend = hitBlend;
    c.hitColor = hitColor;
    c.negative = negative;
}

}  // namespace engine
