#pragma once
#include "skill_assets/SkillConfigBase.h"

// The base of the turret-system templates; it holds no settings of its own.
class SkillConfig_Turretn : public Vorn::Combat::SkillConfigBase {};
