#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomBehaviour.h"

// The unit template's canvas: the skill-name floats, the status bubble and its expressions, the
// career icon of the battles and the badges of the farm. It has no behaviour of its own.
class UnitCanvasComponent : public CustomBehaviour {
  public:
    static const engine::FieldTable& Fields();

    // Used in turn as skill-name floats; each has a canvas group, a text child and an image child.
    std::vector<engine::Handle<engine::GameObject>> mSkillEffectObject;
    engine::Handle<engine::GameObject> mCanvasGroupStatusObject;
    // One expression per status bubble kind from TALK on (index = kind - 1).
    std::vector<engine::Handle<engine::GameObject>> mSkeletonGraphicExpressionList;
    // Career icon: the formation shows it, the fight hides it.
    engine::Handle<engine::Image> mImageType;
    // Badges of the farm: quality, aptitude and star offset of a mantis, the snail's pick
    // progress, and quality, star, level and star count of a hero.
    engine::Handle<engine::Image> mImagePinZhi;
    engine::Handle<engine::Image> mImageZiZhi;
    engine::Handle<engine::Text> mStarQuality;
    engine::Handle<engine::GameObject> mMsgObject;
    engine::Handle<engine::GameObject> mPickObject;
    engine::Handle<engine::Image> mPickValue;
    engine::Handle<engine::GameObject> mHeroMsgObject;
    engine::Handle<engine::Image> mImageHeroPinZhi;
    engine::Handle<engine::Image> mImageHeroStar;
    engine::Handle<engine::Text> mTextHeroLevel;
    engine::Handle<engine::Text> mTextHeroStar;
};
