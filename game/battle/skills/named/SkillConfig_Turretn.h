#pragma once
#include "battle/units/SkillConfigBase.h"

// The base of the turret-system templates; it holds no settings of its own.
class SkillConfig_Turretn : public Vorn::Combat::SkillConfigBase {};
