#pragma once
#include "battle/units/BattleBaseObjectData.h"

// One flight step of a farm item toward its target; true when it landed there in this step.
bool FarmFlightStep(BattleBaseObjectData& item, engine::Vector3 target, float speed, float dt);
