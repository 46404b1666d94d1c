#pragma once
#include <any>
#include <map>
#include <string>

// The string-keyed parameters of one skill use ("MoveDir" as a float, "TargetEnemy" as a
// BattleUnitObjectData*, and whatever the skill itself reads).
using ExecutionParameters = std::map<std::string, std::any>;
