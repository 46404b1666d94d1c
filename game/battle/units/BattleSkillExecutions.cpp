/*
 * Keeps one map from execution class name to factory, filled by Register, where a repeated name
 * replaces the earlier factory, and searched by Find.
 */
#include "battle/units/BattleSkillExecutions.h"

#include <map>

namespace {

// Built on the first call, so registrations made during static initialisation find it ready.
std::map<std::string, BattleSkillExecutions::Factory, std::less<>>& Table() {
    static std::map<std::string, BattleSkillExecutions::Factory, std::less<>> table;
    return table;
}

}  // namespace

void BattleSkillExecutions::Register(const std::string& executionClass, Factory factory) {
    Table()[executionClass] = std::move(factory);
}

// The pointer refers to the map's own entry, so registering the same name again changes what it
// points to.
const BattleSkillExecutions::Factory* BattleSkillExecutions::Find(std::string_view executionClass) {
    auto it = Table().find(executionClass);
    return it == Table().end() ? nullptr : &it->second;
}
