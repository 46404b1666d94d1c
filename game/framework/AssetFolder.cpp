/*
 * Finds the asset folder on first use and answers both queries from that one stored result, trying
 * the installed layout before the build's folder.
 */
#include "framework/AssetFolder.h"

#include "engine/assets/AssetRoot.h"

namespace {

const engine::AssetRoot::Found& Lookup() {
    static const engine::AssetRoot::Found found = engine::AssetRoot::Find(
        {engine::AssetRoot::InstalledFolder(engine::AssetRoot::ProgramFolder(), "mantis-farm"),
         MANTIS_ASSET_DIR});
    return found;
}

}  // namespace

const std::string& AssetFolder::Root() {
    // Held in a static because Root returns a reference.
    static const std::string fallback = MANTIS_ASSET_DIR;
    return Lookup().path.empty() ? fallback : Lookup().path;
}

const std::string& AssetFolder::Error() {
    return Lookup().error;
}
