// datacheck [ASSET_ROOT]: checks the design tables of the default folder and of every A/B folder,
// then the skill assets of the asset folder above ASSET_ROOT against the default tables.
#include <filesystem>
#include <iostream>

#include "DataChecker.h"
#include "engine/assets/AssetCatalogue.h"
#include "skill_assets/SkillAssetValidator.h"

namespace {

// Skill-asset errors count as problems; warnings are shown only.
int CheckSkillAssets(const std::string& root) {
    engine::AssetCatalogue catalogue;
    const std::string assetFolder = std::filesystem::path(root).parent_path().string();
    if (!catalogue.Open(assetFolder)) {
        std::cerr << "skills: no asset index in " << assetFolder << "\n";
        return 1;
    }
    const Vorn::Combat::SkillAssetValidator::Report report =
        Vorn::Combat::SkillAssetValidator::CheckAll(catalogue);
    for (const std::string& error : report.errors) std::cerr << "skills: " << error << "\n";
    for (const std::string& warning : report.warnings) std::cerr << "skills (warning): " << warning << "\n";
    return static_cast<int>(report.errors.size());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string root = argc > 1 ? argv[1] : MANTIS_ASSET_DIR "/Resources";
    if (!DataChecker::HasTables(root)) {
        std::cerr << "datacheck: " << DataChecker::NoTablesProblem(root) << "\n";
        return 1;
    }
    std::vector<std::string> folders{"CSV"};
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_directory() && name.rfind("CSV_", 0) == 0) folders.push_back(name);
    }
    int problems = 0;
    for (const std::string& folder : folders) {
        for (const std::string& problem : DataChecker::CheckFolder(root, folder)) {
            std::cerr << folder << ": " << problem << "\n";
            ++problems;
        }
        // The default tables are loaded now; they name the skills the battles load.
        if (folder == "CSV") problems += CheckSkillAssets(root);
    }
    std::cout << folders.size() << " table folders checked, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
