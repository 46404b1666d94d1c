#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// The shader settings of one renderer: named float and colour properties. Every renderer has its
// own, so setting a property on one unit never changes another. The world sprite shader reads the
// four properties named below; any other property is kept for the code that sets and reads it.
class Material {
  public:
    // 0 fully visible ... 1 faded out.
    static constexpr const char* kFadeAmount = "_FadeAmount";
    // 0 ... 1: how far the sprite is mixed towards the hit colour.
    static constexpr const char* kHitEffectBlend = "_HitEffectBlend";
    static constexpr const char* kHitEffectColor = "_HitEffectColor";
    // 0 ... 1: how far the sprite is mixed towards its inverted colours.
    static constexpr const char* kNegativeAmount = "_NegativeAmount";

    void SetFloat(const std::string& name, float value) { mFloats[name] = value; }
    // 0 when never set.
    float GetFloat(const std::string& name) const;
    bool HasFloat(const std::string& name) const { return mFloats.count(name) > 0; }
    void SetColor(const std::string& name, Color value) { mColors[name] = value; }
    // White when never set.
    Color GetColor(const std::string& name) const;
    bool HasColor(const std::string& name) const { return mColors.count(name) > 0; }

    bool operator==(const Material&) const = default;

  private:
    std::map<std::string, float> mFloats;
    std::map<std::string, Color> mColors;
};

}  // namespace engine
