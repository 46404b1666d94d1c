#pragma once
#include <string>

#include "engine/ui/EnumRange.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite (or a solid colour without one) over the rectangle, optionally filled in part.
class Image : public Graphic {
  public:
    enum class Type { Simple, Filled };
    // Horizontal origins: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;  // sprite key; empty draws a solid colour
    // Shown instead of sprite while set (a sprite loaded at run time); empty shows sprite again.
    std::string overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // The key drawn: the override when set, else the image's own sprite.
    const std::string& ActiveSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }
    float GetFillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's own size in pixels (unchanged when that is unknown).
    void SetNativeSize();

    void Draw(const RectTransform& rect, const UiState& state, DrawList& out) override;

  private:
    RectF DrawnRect(const RectTransform& rect) const;
    void DrawLinearFill(DrawCommand& c, const RectTransform& rect, const RectF& local) const;
    void DrawRadialFill(DrawCommand& c, const RectTransform& rect, const RectF& local) const;
    float mFillAmount = 1;
};

template <>
struct EnumRange<Image::Type> : EnumBounds<Image::Type::Simple, Image::Type::Filled> {};
template <>
struct EnumRange<Image::FillMethod>
    : EnumBounds<Image::FillMethod::Horizontal, Image::FillMethod::Radial360> {};

}  // namespace engine
