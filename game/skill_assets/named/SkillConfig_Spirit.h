#pragma once
#include "skill_assets/SkillConfigBase.h"

// The base of the spirit-system templates; it holds no settings of its own.
class SkillConfig_Spirit : public Vorn::Combat::SkillConfigBase {};
