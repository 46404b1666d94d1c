#pragma once
#include <cstdint>

#include "engine/ui/EnumRange.h"

// Gameplay moments that start (trigger) or end (finish) a tutorial step.
enum class GuideCommand : int32_t {
    None = 0,
    OpenEgg = 1,
    WaitMoveTogether = 2,
    WaitPickGold = 3,
    FinishEgg = 4,
    WaitBattleMove = 5,
    WenDingBreed = 6,
    BuWenDingBreed = 7,
    Intruder = 8,
    WaitAttackIntruder = 9,
    WaitFinishBreed = 10,
    SellMantis = 11,
    FinishClickEgg = 12,
};
template <>
struct engine::EnumRange<GuideCommand>
    : engine::EnumBounds<GuideCommand::None, GuideCommand::FinishClickEgg> {};

// How a step is shown and what ends it.
enum class GuideType { Click = 0, Draw = 1, Dialogue = 2, Custom = 3 };
template <>
struct engine::EnumRange<GuideType> : engine::EnumBounds<GuideType::Click, GuideType::Custom> {};

// The shape of the hole round the target.
enum class GuideShape { Circle = 0, Rect = 1 };
template <>
struct engine::EnumRange<GuideShape> : engine::EnumBounds<GuideShape::Circle, GuideShape::Rect> {};

// Where the tip text sits.
enum class GuidePosition { Top = 0, Center = 1, Bottom = 2 };
template <>
struct engine::EnumRange<GuidePosition> : engine::EnumBounds<GuidePosition::Top, GuidePosition::Bottom> {};

// What a click step listens to: the target inside the hole, or a click anywhere.
enum class GuideContinueType { ClickMask = 0, ClickAll = 1 };
template <>
struct engine::EnumRange<GuideContinueType>
    : engine::EnumBounds<GuideContinueType::ClickMask, GuideContinueType::ClickAll> {};
