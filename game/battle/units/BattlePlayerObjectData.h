#pragma once
#include "battle/units/BattleUnitObjectData.h"

// A player unit with no behaviour of its own; the managers keep an always empty list of them.
class BattlePlayerObjectData : public BattleUnitObjectData {};
