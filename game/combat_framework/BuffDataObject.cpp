/*
 * Builds a buff asset from its text and lists the labels of the registered expansion configs.
 */
#include "combat_framework/BuffDataObject.h"

#include "combat_framework/BuffExpandAbilityConfigBase.h"
#include "combat_framework/DefinitionRegistry.h"
#include "combat_framework/FrameworkAssetReader.h"

namespace Vorn::Combat {

std::shared_ptr<BuffDataObject> BuffDataObject::FromContent(const std::string& key,
                                                            const std::string& content) {
    // LoadBuff does the parsing; what Logged returns is handed on unchanged.
    return FrameworkAssetReader::Logged(&FrameworkAssetReader::LoadBuff, key, content);
}

std::vector<std::string> BuffDataObject::TypeSelect() {
    return DefinitionRegistry<BuffExpandAbilityConfigBase>::Labels();
}

}  // namespace Vorn::Combat
