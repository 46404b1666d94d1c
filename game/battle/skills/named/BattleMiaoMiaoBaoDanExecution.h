#pragma once
#include "battle/skills/BattleSkillExecution.h"

// The ultimate bomb: the generic stages and firing on its template.
class BattleMiaoMiaoBaoDanExecution : public BattleSkillExecution {};
