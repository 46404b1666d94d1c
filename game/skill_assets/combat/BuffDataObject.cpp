/*
 * Connects buff assets to the shared loader and the class registry.
 */
#include "skill_assets/combat/BuffDataObject.h"

#include "skill_assets/combat/BuffExpandAbilityConfigBase.h"
#include "skill_assets/combat/DefinitionRegistry.h"
#include "skill_assets/combat/FrameworkAssetReader.h"

namespace Vorn::Combat {

std::shared_ptr<BuffDataObject> BuffDataObject::FromContent(const std::string& key,
                                                            const std::string& content) {
    return FrameworkAssetReader::Logged(&FrameworkAssetReader::LoadBuff, key, content);
}

// Needs the expansion classes to be registered already, since Labels reads the table as it stands.
std::vector<std::string> BuffDataObject::TypeSelect() {
    return DefinitionRegistry<BuffExpandAbilityConfigBase>::Labels();
}

}  // namespace Vorn::Combat
