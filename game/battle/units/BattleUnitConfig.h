/*
 * Carries what a unit's view has to know about its template: body centre and range, which bars to
 * paint and where, and handles to the objects, images and components the view works with. The
 * field table names the members, so values reach them from outside the class. The plain settings
 * also have read-only getters, while the handles are used as public members.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FieldTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/CustomBehaviour.h"

namespace engine {
// Forward declarations are enough here, since the header uses these two types only as handle
// arguments.
class SkeletonAnimation;
}
class UnitCanvasComponent;

// The settings component of a unit template, read by the unit's view.
class BattleUnitConfig : public CustomBehaviour {
  public:
    // Lists the members below by name; a member left out of it keeps its default.
    static const engine::FieldTable& Fields();

    // Returned by value, so a caller cannot change the setting through the result.
    engine::Vector2 BodyCenterPos() const { return mBodyCenterPos; }
    float BodyRange() const { return mBodyRange; }
    bool NeedPaintHp() const { return mNeedPaintHp; }
    bool NeedPaintMp() const { return mNeedPaintMp; }
    bool NeedPaintCoordinate() const { return mNeedPaintCoordinate; }
    float HpBarScale() const { return mHpBarScale; }
    engine::Vector2 HpBarPaintPos() const { return mHpBarPaintPos; }

    engine::Vector2 mBodyCenterPos;
    // The initialisers from here on stand when a template gives no value: the HP bar is painted,
    // the MP bar and the coordinate are not, and the range and scale are 1.
    float mBodyRange = 1;
    bool mNeedPaintHp = true;
    engine::Vector2 mHpBarPaintPos;
    bool mNeedPaintMp = false;
    bool mNeedPaintCoordinate = false;
    float mHpBarScale = 1;
    // From here on the members are handles to parts of the unit template rather than settings.
    engine::Handle<engine::GameObject> mHpBarObject;
    engine::Handle<engine::Image> mHpBarValue1;
    engine::Handle<engine::Image> mHpBarValue2;
    engine::Handle<engine::CanvasGroup> mHpBarObjectCanvasGroup;
    engine::Handle<engine::CanvasGroup> mObjectCanvasGroup;
    engine::Handle<engine::GameObject> mDarkTrailObject;
    engine::Handle<engine::GameObject> mTalkObject;
    engine::Handle<engine::CanvasGroup> mTalkObjectCanvasGroup;
    engine::Handle<engine::Text> mTextTalk;
    engine::Handle<engine::GameObject> mMpBarObject;
    engine::Handle<engine::Image> mMpBarValue1;
    engine::Handle<engine::Image> mMpBarValue2;
    engine::Handle<engine::Image> mMpBarValue3;
    engine::Handle<engine::Image> mMpBarValue4;
    engine::Handle<engine::CanvasGroup> mMpBarObjectCanvasGroup;
    engine::Handle<engine::SkeletonAnimation> mSkeletonMecanim;
    // The farm's press handler and the chapter scene's formation drag handler: components of other
    // subsystems, switched only through the scene host, never through their classes.
    engine::Handle<engine::Component> mBreedMantisComponent;
    // Held as a plain Component, so this header needs no include from the subsystem that defines
    // it.
    engine::Handle<engine::Component> mBattlePositionControllComponent;
    engine::Handle<UnitCanvasComponent> mUnitCanvasComponent;
    engine::Handle<engine::GameObject> mBlueBackObject;
    engine::Handle<engine::GameObject> mRedBackObject;
    engine::Handle<engine::GameObject> mShenBackObject;
    engine::Handle<engine::GameObject> mYiBackObject;
    engine::Handle<engine::GameObject> mKuangBaoObject;
};
