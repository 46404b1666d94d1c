#pragma once
#include <string>
#include <vector>

namespace engine {

// Finds the folder that holds a program's assets among candidate folders, in order. A folder holds
// them when its asset index (AssetIndex.json) is there.
class AssetRoot {
  public:
    struct Found {
        std::string path;   // the first candidate that holds the assets; empty when none does
        std::string error;  // names every candidate when none holds them
    };
    static Found Find(const std::vector<std::string>& candidates);
    // The folder of the running program, or empty when the system does not say.
    static std::string ProgramFolder();
    // The installed layout: <prefix>/bin/<program> beside <prefix>/share/<name>/.
    static std::string InstalledFolder(const std::string& programFolder, const std::string& name);
};

}  // namespace engine
