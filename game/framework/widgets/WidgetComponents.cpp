/*
 * Maps text names to the C++ classes of the reusable widgets in the component registry. Register
 * runs straight through and keeps no state of its own; a new widget needs both its include and a
 * line in the list.
 */
#include "framework/widgets/WidgetComponents.h"

#include "engine/ui/ComponentRegistry.h"
#include "framework/widgets/AnimatorHelper.h"
#include "framework/widgets/Blink.h"
#include "framework/widgets/ButtonLongPress.h"
#include "framework/widgets/DebugInfo.h"
#include "framework/widgets/DirectionArrow.h"
#include "framework/widgets/FlutterCtrl.h"
#include "framework/widgets/FrameAnimationComponent.h"
#include "framework/widgets/JoystickController.h"
#include "framework/widgets/NumberComponent.h"
#include "framework/widgets/RadarChart.h"
#include "framework/widgets/RadarChartCtrl.h"
#include "framework/widgets/RandomMoveCtrl.h"
#include "framework/widgets/ReuseScrollRectCtrl.h"
#include "framework/widgets/SafeAreaFitter.h"
#include "framework/widgets/ShakeComponent.h"
#include "framework/widgets/ShowFinishedEffectComponent.h"
#include "framework/widgets/ShowRewardComponent.h"
#include "framework/widgets/SkeletonAnimationCtrl.h"
#include "framework/widgets/SpriteFrameAnimationComponent.h"
#include "framework/widgets/TabWidgetController.h"
#include "framework/widgets/UIAnimCtrl.h"
#include "framework/widgets/WaveLightCtrl.h"

// The names are plain strings that the compiler does not compare with the classes. Renaming a
// class leaves its string as it was, while changing a string changes the name the class is
// registered under.
void WidgetComponents::Register() {
    using engine::ComponentRegistry;
    ComponentRegistry::Register<ReuseScrollRectCtrl>("ReuseScrollRectCtrl");
    ComponentRegistry::Register<ShowRewardComponent>("ShowRewardComponent");
    ComponentRegistry::Register<ShowFinishedEffectComponent>("ShowFinishedEffectComponent");
    ComponentRegistry::Register<NumberComponent>("NumberComponent");
    ComponentRegistry::Register<RadarChart>("RadarChart");
    ComponentRegistry::Register<RadarChartCtrl>("RadarChartCtrl");
    ComponentRegistry::Register<AnimatorHelper>("AnimatorHelper");
    // The two frame animations are separate entries; the sprite one targets a sprite renderer on
    // its own object.
    ComponentRegistry::Register<FrameAnimationComponent>("FrameAnimationComponent");
    ComponentRegistry::Register<SpriteFrameAnimationComponent>("SpriteFrameAnimationComponent");
    // Needs a skeleton animation on the same object; without one its Start logs an error and plays
    // nothing.
    ComponentRegistry::Register<SkeletonAnimationCtrl>("SkeletonAnimationCtrl");
    ComponentRegistry::Register<Blink>("Blink");
    ComponentRegistry::Register<FlutterCtrl>("FlutterCtrl");
    // Moves nothing until its mShine field points at a band object.
    ComponentRegistry::Register<WaveLightCtrl>("WaveLightCtrl");
    ComponentRegistry::Register<UIAnimCtrl>("UIAnimCtrl");
    ComponentRegistry::Register<JoystickController>("JoystickController");
    ComponentRegistry::Register<DirectionArrow>("DirectionArrow");
    ComponentRegistry::Register<ButtonLongPress>("ButtonLongPress");
    // Its field table also exposes the ButtonClick handler by name.
    ComponentRegistry::Register<TabWidgetController>("TabWidgetController");
    ComponentRegistry::Register<RandomMoveCtrl>("RandomMoveCtrl");
    ComponentRegistry::Register<SafeAreaFitter>("SafeAreaFitter");
    ComponentRegistry::Register<ShakeComponent>("ShakeComponent");
    ComponentRegistry::Register<DebugInfo>("DebugInfo");
}
