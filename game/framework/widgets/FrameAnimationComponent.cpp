/*
 * Gives the frame player its two targets, the UI image and the sprite renderer on the same object.
 * Both components build their field table from one template, so a layout sets the same names on
 * either. FindTarget must have found the target before ShowSprite or SetEffectScale has an effect,
 * since both skip an empty handle. The sprite version also turns its object on in OnPlay and off
 * in OnStop.
 */
#include "framework/widgets/FrameAnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/widgets/SpriteFrameAnimationComponent.h"

namespace {

// "animations": [{"name": "idle", "sprites": ["a.png", "b.png"]}]
std::string ReadAnimations(std::vector<FrameAnimationInfo>& out, const nlohmann::json& v) {
    // An empty text returned from here means success; other texts are the error.
    if (!v.is_array()) return "expects a list of {\"name\", \"sprites\"}";
    std::vector<FrameAnimationInfo> list;
    for (const auto& item : v) {
        // value() yields null for a missing key, so a missing entry and one of the wrong type fail
        // the same test. The const operator[] below needs the key to exist.
        if (!item.is_object() || !item.value("name", nlohmann::json()).is_string() ||
            !item.value("sprites", nlohmann::json()).is_array())
            return "expects a list of {\"name\", \"sprites\"}";
        FrameAnimationInfo info{item["name"].get<std::string>(), {}};
        for (const auto& sprite : item["sprites"]) {
            if (!sprite.is_string()) return "sprites are texts";
            info.sprites.push_back(sprite.get<std::string>());
        }
        list.push_back(std::move(info));
    }
    // The target list is replaced only after the whole input was read, so a bad entry leaves the
    // old animations untouched.
    out = std::move(list);
    return {};
}

// The setter needs the concrete component type, while the plain fields are members of the shared
// base.
template <typename T>
engine::FieldTable FrameFields() {
    return {engine::Setter<T>("animations",
                              [](T& c, const nlohmann::json& v) { return ReadAnimations(c.animations, v); }),
            engine::Field("defaultName", &FrameAnimationBase::defaultName),
            engine::Field("loop", &FrameAnimationBase::loop),
            engine::Field("autoDestroy", &FrameAnimationBase::autoDestroy),
            engine::Field("intervalTime", &FrameAnimationBase::intervalTime),
            engine::Field("timeSclae", &FrameAnimationBase::timeSclae)};
}

}  // namespace

const engine::FieldTable& FrameAnimationComponent::Fields() {
    static const engine::FieldTable table = FrameFields<FrameAnimationComponent>();
    return table;
}

void FrameAnimationComponent::FindTarget() {
    frameImage = GetGameObject()->GetComponent<engine::Image>();
}

void FrameAnimationComponent::ShowSprite(const std::string& sprite) {
    if (frameImage) frameImage->sprite = sprite;
}

const engine::FieldTable& SpriteFrameAnimationComponent::Fields() {
    static const engine::FieldTable table = FrameFields<SpriteFrameAnimationComponent>();
    return table;
}

void SpriteFrameAnimationComponent::FindTarget() {
    frameSprite = GetGameObject()->GetComponent<engine::SpriteRenderer>();
}

void SpriteFrameAnimationComponent::ShowSprite(const std::string& sprite) {
    if (frameSprite) frameSprite->sprite = sprite;
}

void SpriteFrameAnimationComponent::OnPlay() {
    GetGameObject()->SetActive(true);
}

void SpriteFrameAnimationComponent::OnStop() {
    GetGameObject()->SetActive(false);
}

void SpriteFrameAnimationComponent::SetEffectScale(float scale) {
    if (frameSprite) frameSprite->GetGameObject()->GetTransform().localScale = {scale, scale, scale};
}
