#pragma once
#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/core/DrawList.h"
#include "engine/ui/Material.h"

namespace engine {

class Camera;

// Something drawn in the world through the main camera, before the UI, with a material of its own
// (sprites, skeletons). The world pass draws renderers and world-space canvases together, ordered by
// sortingOrder (higher on top), then by world z (larger z, farther from the camera, first), then by
// the order they became live.
class Renderer : public Component {
  public:
    int sortingOrder = 0;

    Material& GetMaterial() { return mMaterial; }
    const Material& GetMaterial() const { return mMaterial; }
    // Every material of the renderer (it has one), for code that sets a property on all of them.
    std::span<Material> GetMaterials() { return {&mMaterial, 1}; }

    virtual void Draw(const Camera& camera, DrawList& out) const = 0;
    // When it became live: the last key of the world order.
    uint64_t LiveSerial() const { return mLiveSerial; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The material's fade, hit blend and colour, and negative, read once for every command of a draw.
    struct MaterialEffects {
        float fade = 0;
        float hitBlend = 0;
        Color hitColor;
        float negative = 0;
        void ApplyTo(DrawCommand& c) const;
    };
    MaterialEffects Effects() const;
    void ApplyMaterial(DrawCommand& c) const { Effects().ApplyTo(c); }

  private:
    Material mMaterial;
    uint64_t mLiveSerial = 0;
};

}  // namespace engine
