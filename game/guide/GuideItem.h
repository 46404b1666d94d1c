#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "guide/GuideTypes.h"

namespace engine {
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace engine
struct Static_Guide_t;

// A step's start or end event as the template binds it: a string method that a component of the
// object exposes to templates, called with the argument.
struct GuideEventBinding {
    engine::Handle<engine::GameObject> target;
    std::string component;
    std::string method;
    std::string argument;
};

// One step of the guided tutorial, as its scene or dialog template describes it.
struct GuideItem {
    std::string mGuideID;
    int mGuideGroupID = 0;
    int mGuideInx = 0;
    std::string mRemark;
    std::string mTips;
    int mRequireLevel = 0;
    int mRequireGuideGroupID = 0;
    int mRequireStage = 0;
    GuideCommand mTriggerCommand = GuideCommand::None;
    GuideCommand mFinishedCommand = GuideCommand::None;
    float mDelayTime = 0;
    float mMaskTouchDelayTime = 0;
    GuideType mGuideType = GuideType::Click;
    GuideShape mGuideShape = GuideShape::Circle;
    GuidePosition mGuideTipsPosition = GuidePosition::Center;
    engine::Handle<engine::Image> mClickImage;
    bool mIsTempArea = false;
    engine::Handle<engine::SpriteRenderer> mSceneFixSpriteRenderer;
    bool mEnablePass = false;
    bool mIsMaskBlack = false;
    GuideContinueType mClickGuideContineType = GuideContinueType::ClickMask;
    bool mIsShowHand = true;
    int mHandAngle = 0;
    engine::Vector2 mHandOffset;
    bool mIsNotCheckDrawLen = false;
    engine::Handle<engine::GameObject> mDrawStart;
    engine::Handle<engine::GameObject> mDrawEnd;
    std::vector<GuideEventBinding> mOnGuideStart;
    std::vector<GuideEventBinding> mOnGuideEnd;

    // The step's row of the Guide table, looked up on first use and kept; null when there is none.
    const Static_Guide_t* mGuideData();
    bool Is_ShowClickImage() const { return mGuideType == GuideType::Click || mGuideType == GuideType::Draw; }
    bool Is_ShowHandDetail() const { return mGuideType == GuideType::Click && mIsShowHand; }
    // The objects a step of its type cannot be shown without are there.
    bool HasTargets() const;

    static void Invoke(const std::vector<GuideEventBinding>& events);

  private:
    const Static_Guide_t* mData = nullptr;
    bool mLooked = false;
};
