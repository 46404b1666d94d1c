#pragma once
#include <memory>
#include <string>
#include <vector>

#include "skill_assets/SkillAssetReader.h"

namespace engine {
class AssetCatalogue;
}

namespace Vorn::Combat {

class SkillDataObject;

// Checks the shipped skill assets the way the battle reads them: each loads (known template class,
// known fields of the right types), holds a battle template, names only resources the asset index
// has and, for a named projectile skill, a projectile template to copy; and every skill id the
// loaded design tables name has its asset. Each check is its own function
// so that other asset folders can reuse them. The test over the shipped assets and tools/datacheck both run
// CheckAll.
class SkillAssetValidator {
  public:
    struct Report {
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
        bool Ok() const { return errors.empty(); }
    };

    static constexpr const char* kSkillFolder = "Common/Data/Skill/";

    // Every check over the catalogue's skill assets and the design tables loaded now. A combat
    // framework skill that no battle reaches is left to the framework's checks.
    static Report CheckAll(const engine::AssetCatalogue& catalogue);
    // The keys of every skill asset in the catalogue, in key order.
    static std::vector<std::string> SkillAssetKeys(const engine::AssetCatalogue& catalogue);

    // The asset of one key's text; none, with the loader's error, when it does not load.
    static std::shared_ptr<SkillDataObject> CheckLoads(const std::string& key, const std::string& text,
                                                       SkillAssetReader::ResourceList& resources,
                                                       Report& report);
    // A skill that framework units reach holds a framework template or none, and no design table
    // names it; any other skill holds a battle template.
    static void CheckTemplateSide(const std::string& key, const SkillDataObject& asset,
                                  bool reachedByFramework, bool namedByTables, Report& report);
    // The asset holds a template whose class makes a battle execution.
    static void CheckBattleTemplate(const std::string& key, const SkillDataObject& asset, Report& report);
    // A named projectile skill (a template derived from the generic one) builds every projectile
    // from the first template of its list, so the list must hold one.
    static void CheckBullets(const std::string& key, const SkillDataObject& asset, Report& report);
    // The projectile templates of a generic or named projectile skill: a template without a view is
    // an error, a period of 0 or a spread of too many copies a warning (BulletTemplateCheck).
    static void CheckBulletTemplates(const std::string& key, const SkillDataObject& asset, Report& report);
    // A summon skill names units of the Enemy table, and random mode has an entry to summon.
    static void CheckSummons(const std::string& key, const SkillDataObject& asset, Report& report);
    // Every resource key the asset holds is in the index.
    static void CheckResources(const std::string& key, const SkillAssetReader::ResourceList& resources,
                               const engine::AssetCatalogue& catalogue, Report& report);
    // Base attacks named by the career, enemy, hero and species tables need their assets (errors);
    // talents' skills, aces included, are warned about while they are not shipped.
    static void CheckTableSkillIds(const engine::AssetCatalogue& catalogue, Report& report);
};

}  // namespace Vorn::Combat
