#pragma once
#include <array>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"
#include "framework/CustomBehaviour.h"
#include "guide/GuideTypes.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The guide's dark mask with a hole: the hole frames the step's target and shrinks onto it from
// 1500 x 1500; the background (a mesh graphic below the hole) darkens everything around the hole
// and is moved against the hole, so it stays where it is while the hole moves.
class GuidanceCut : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();
    static constexpr float kStartSize = 1500;

    engine::Handle<engine::Image> mMaskImage;
    engine::Handle<engine::GameObject> mBg;
    float mShrinkTime = 0.3f;
    engine::Vector2 mTargetSize;
    float shrinkVelocityX = 0;
    float shrinkVelocityY = 0;
    std::array<engine::Vector3, 4> corners{};

    void Init(engine::Image* target, GuideShape guideShape, bool isShowMask);
    // The anchored position that puts a UI object's pivot on a canvas point.
    static engine::Vector2 WorldToCanvasPos(const engine::RectTransform& rect, engine::Vector2 canvasPoint);
    // A UI object's centre on the canvas, its rectangle brought up to date first (a target made this
    // frame has not been laid out yet); the origin for none.
    static engine::Vector2 CanvasCentre(engine::GameObject* object);

    void Update() override;

  private:
    void SetHoleSize(engine::Vector2 size);
    void BuildBackground();

    GuideShape mShape = GuideShape::Circle;
};
