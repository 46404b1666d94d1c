/*
 * Makes a prop from its asset text by running the reader's throwing loader inside its logging
 * wrapper, which turns exceptions into null.
 */
#include "skill_assets/combat/PropDataObject.h"

#include "skill_assets/combat/FrameworkAssetReader.h"

namespace Vorn::Combat {

std::shared_ptr<PropDataObject> PropDataObject::FromContent(const std::string& key,
                                                            const std::string& content) {
    return FrameworkAssetReader::Logged(&FrameworkAssetReader::LoadProp, key, content);
}

}  // namespace Vorn::Combat
