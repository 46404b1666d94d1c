/*
 * Makes a unit from its asset text, with the loader's exceptions caught and logged by the reader's
 * wrapper, so callers must handle null.
 */
#include "skill_assets/combat/UnitDataObject.h"

#include "skill_assets/combat/FrameworkAssetReader.h"

namespace Vorn::Combat {

std::shared_ptr<UnitDataObject> UnitDataObject::FromContent(const std::string& key,
                                                            const std::string& content) {
    return FrameworkAssetReader::Logged(&FrameworkAssetReader::LoadUnit, key, content);
}

}  // namespace Vorn::Combat
