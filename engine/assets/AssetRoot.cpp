/*
 * Picks the asset folder by testing each candidate for an index file, and works out the program's
 * own and installed folders as paths to try.
 */
#include "engine/assets/AssetRoot.h"

#include <filesystem>

namespace engine {

AssetRoot::Found AssetRoot::Find(const std::vector<std::string>& candidates) {
    Found found;
    std::string looked;
    for (const std::string& folder : candidates) {
        if (folder.empty()) continue;
        std::error_code ec;
        // With an error code, a folder that cannot be examined counts as not holding the assets
        // instead of throwing.
        if (std::filesystem::is_regular_file(std::filesystem::path(folder) / "AssetIndex.json", ec)) {
            found.path = folder;
            return found;
        }
        looked += (looked.empty() ? "" : " nor in ") + folder;
    }
    found.error = "no game assets (AssetIndex.json) found in " + looked;
    return found;
}

std::string AssetRoot::ProgramFolder() {
    std::error_code ec;
    // Linux keeps a link to the running executable here.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : program.parent_path().string();
}

std::string AssetRoot::InstalledFolder(const std::string& programFolder, const std::string& name) {
    if (programFolder.empty()) return "";
    // "/usr/bin" with the name "game" gives "/usr/share/game".
    return (std::filesystem::path(programFolder).parent_path() / "share" / name).string();
}

}  // namespace engine
