/*
 * Binds the settings of a unit template to the members that hold them, as pairs of a field name
 * and a member pointer. Plain values and handles to template parts go through the same table, so
 * code that has the table can fill a config without knowing its members.
 */
#include "battle/units/BattleUnitConfig.h"

#include "battle/units/UnitCanvasComponent.h"
#include "engine/anim/Skeleton.h"

// Static, because the table describes the class and not one unit; the members are reached through
// pointers applied to an instance later.
const engine::FieldTable& BattleUnitConfig::Fields() {
    using C = BattleUnitConfig;
    // Built once, on the first call, and shared by reference afterwards. Every data member of the
    // class has its entry here, so a new one needs a line too. The names are plain strings that
    // the compiler does not check against the members, so a rename has to be made on both sides.
    static const engine::FieldTable table{
        engine::Field("mBodyCenterPos", &C::mBodyCenterPos),
        engine::Field("mBodyRange", &C::mBodyRange),
        engine::Field("mNeedPaintHp", &C::mNeedPaintHp),
        engine::Field("mHpBarPaintPos", &C::mHpBarPaintPos),
        engine::Field("mNeedPaintMp", &C::mNeedPaintMp),
        engine::Field("mNeedPaintCoordinate", &C::mNeedPaintCoordinate),
        engine::Field("mHpBarScale", &C::mHpBarScale),
        engine::Field("mHpBarObject", &C::mHpBarObject),
        engine::Field("mHpBarValue1", &C::mHpBarValue1),
        engine::Field("mHpBarValue2", &C::mHpBarValue2),
        engine::Field("mHpBarObjectCanvasGroup", &C::mHpBarObjectCanvasGroup),
        engine::Field("mObjectCanvasGroup", &C::mObjectCanvasGroup),
        engine::Field("mDarkTrailObject", &C::mDarkTrailObject),
        engine::Field("mTalkObject", &C::mTalkObject),
        engine::Field("mTalkObjectCanvasGroup", &C::mTalkObjectCanvasGroup),
        engine::Field("mTextTalk", &C::mTextTalk),
        engine::Field("mMpBarObject", &C::mMpBarObject),
        engine::Field("mMpBarValue1", &C::mMpBarValue1),
        engine::Field("mMpBarValue2", &C::mMpBarValue2),
        engine::Field("mMpBarValue3", &C::mMpBarValue3),
        engine::Field("mMpBarValue4", &C::mMpBarValue4),
        engine::Field("mMpBarObjectCanvasGroup", &C::mMpBarObjectCanvasGroup),
        engine::Field("mSkeletonMecanim", &C::mSkeletonMecanim),
        engine::Field("mBreedMantisComponent", &C::mBreedMantisComponent),
        engine::Field("mBattlePositionControllComponent", &C::mBattlePositionControllComponent),
        engine::Field("mUnitCanvasComponent", &C::mUnitCanvasComponent),
        engine::Field("mBlueBackObject", &C::mBlueBackObject),
        engine::Field("mRedBackObject", &C::mRedBackObject),
        engine::Field("mShenBackObject", &C::mShenBackObject),
        engine::Field("mYiBackObject", &C::mYiBackObject),
        engine::Field("mKuangBaoObject", &C::mKuangBaoObject),
    };
    return table;
}
