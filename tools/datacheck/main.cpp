// datacheck [ASSET_ROOT]: checks the design tables of the default folder and of every A/B folder.
#include <filesystem>
#include <iostream>

#include "DataChecker.h"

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
    }
    std::cout << folders.size() << " table folders checked, " << problems << " problems\n";
    return problems == 0 ? 0 : 1;
}
