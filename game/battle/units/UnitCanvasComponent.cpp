/*
 * Ties the names of the canvas component's members to the members themselves, in one table of
 * engine fields.
 */
#include "battle/units/UnitCanvasComponent.h"

const engine::FieldTable& UnitCanvasComponent::Fields() {
    // Built on the first call and shared by all instances: an entry is made from a pointer to
    // member, not from an object's value. A member added to the class stays out of the table until
    // it gets a line here, with its name written out as a string.
    static const engine::FieldTable table{
        engine::Field("mSkillEffectObject", &UnitCanvasComponent::mSkillEffectObject),
        engine::Field("mCanvasGroupStatusObject", &UnitCanvasComponent::mCanvasGroupStatusObject),
        engine::Field("mSkeletonGraphicExpressionList", &UnitCanvasComponent::mSkeletonGraphicExpressionList),
        engine::Field("mImageType", &UnitCanvasComponent::mImageType),
        engine::Field("mImagePinZhi", &UnitCanvasComponent::mImagePinZhi),
        engine::Field("mImageZiZhi", &UnitCanvasComponent::mImageZiZhi),
        engine::Field("mStarQuality", &UnitCanvasComponent::mStarQuality),
        engine::Field("mMsgObject", &UnitCanvasComponent::mMsgObject),
        engine::Field("mPickObject", &UnitCanvasComponent::mPickObject),
        engine::Field("mPickValue", &UnitCanvasComponent::mPickValue),
        engine::Field("mHeroMsgObject", &UnitCanvasComponent::mHeroMsgObject),
        engine::Field("mImageHeroPinZhi", &UnitCanvasComponent::mImageHeroPinZhi),
        engine::Field("mImageHeroStar", &UnitCanvasComponent::mImageHeroStar),
        engine::Field("mTextHeroLevel", &UnitCanvasComponent::mTextHeroLevel),
        engine::Field("mTextHeroStar", &UnitCanvasComponent::mTextHeroStar),
    };
    return table;
}
