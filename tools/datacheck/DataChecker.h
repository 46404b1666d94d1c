#pragma once
#include <string>
#include <vector>

// Checks the design tables the way the rules read them: every id a cell names exists, parallel lists
// line up, weights can be drawn from, the configuration keys hold values of the type their readers
// ask for, and the campaign can be fought level by level.
class DataChecker {
  public:
    // Loads the tables of one A/B folder ("CSV" or "CSV_<group>", falling back to "CSV") from the asset
    // root and checks them. Answers every problem found; empty when the data is sound.
    static std::vector<std::string> CheckFolder(const std::string& assetRoot, const std::string& folder);
    // Whether the asset root holds a default table folder "CSV" with tables in it.
    static bool HasTables(const std::string& assetRoot);
    static std::string NoTablesProblem(const std::string& assetRoot);
    // Checks the tables loaded now.
    static std::vector<std::string> CheckLoaded();
};
