#pragma once
#include <set>
#include <string>
#include <vector>

#include "skill_assets/SkillAssetValidator.h"

namespace engine {
class AssetCatalogue;
}

namespace Vorn::Combat {

class EventData;
struct AttributeValue;
struct AttributeModify;
struct DamageRangeConfig;

// Checks the combat framework's assets of a catalogue (units, buffs, props) beyond what their
// loader refuses: jumps name a tag of their own script, no buff expansion is listed (no expansion
// class exists), attribute lists name only attribute keys (never Max) and a unit's only base parts,
// sector ranges open above 0 and at most 360, and a repeating script that jumps backwards is
// warned about (each run starts one more endless walk). It also tells which skills framework
// units reach, which the skill checks hold to framework templates.
class FrameworkAssetValidator {
  public:
    using Report = SkillAssetValidator::Report;

    static constexpr const char* kUnitFolder = "Common/Data/Unit/";
    static constexpr const char* kBuffFolder = "Common/Data/Buff/";
    static constexpr const char* kPropFolder = "Common/Data/Prop/";

    // Every check over the catalogue's framework assets; the skills their units reach are added
    // to frameworkSkills (asset keys).
    static void CheckAll(const engine::AssetCatalogue& catalogue, std::set<std::string>& frameworkSkills,
                         Report& report);
    // A skill that framework units reach holds a framework template or none.
    static void CheckFrameworkTemplate(const std::string& key, const SkillDataObject& asset, Report& report);

    static void CheckScript(const std::string& where, const EventData& script, Report& report);
    static void CheckAttributes(const std::string& where, const std::vector<AttributeValue>& list,
                                bool baseOnly, Report& report);
    static void CheckModifies(const std::string& where, const std::vector<AttributeModify>& list,
                              Report& report);
    static void CheckDamageRange(const std::string& where, const DamageRangeConfig& config, Report& report);
};

}  // namespace Vorn::Combat
