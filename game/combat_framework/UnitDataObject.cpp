/*
 * Builds a unit asset from its text content by running the framework reader's LoadUnit through its
 * Logged wrapper.
 */
#include "combat_framework/UnitDataObject.h"

#include "combat_framework/FrameworkAssetReader.h"

namespace Vorn::Combat {

std::shared_ptr<UnitDataObject> UnitDataObject::FromContent(const std::string& key,
                                                            const std::string& content) {
    return FrameworkAssetReader::Logged(&FrameworkAssetReader::LoadUnit, key, content);
}

}  // namespace Vorn::Combat
