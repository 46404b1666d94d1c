#include "engine/ui/Renderer.h"

#include "engine/ui/UiSystem.h"

namespace engine {

void Renderer::Awake() {
    UiSystem::EnsureInstalled();
}

void Renderer::OnEnable() {
    mLiveSerial = UiSystem::NextLiveSerial();
    UiSystem::Renderers().Add(this);
}

void Renderer::OnDisable() {
    UiSystem::Renderers().Remove(this);
}

void Renderer::ApplyMaterial(DrawCommand& c) const {
    c.fade = mMaterial.GetFloat(Material::kFadeAmount);
    c.hitBlend = mMaterial.GetFloat(Material::kHitEffectBlend);
    c.hitColor = mMaterial.GetColor(Material::kHitEffectColor);
    c.negative = mMaterial.GetFloat(Material::kNegativeAmount);
}

}  // namespace engine
