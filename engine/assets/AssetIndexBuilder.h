#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Builds the asset index of a folder: every file under it (but the index itself, the labels file
// and hidden files) as a key (its path relative to the folder), with the labels that the labels file
// "AssetLabels.json" gives it. The labels file maps each label to a list of keys and folder prefixes
// ending in "/":  {"labels": {"preload": ["Common/", "Dialog/Loading/LoadingDialog.prefab"]}}
namespace AssetIndexBuilder {
constexpr const char* kIndexFile = "AssetIndex.json";
constexpr const char* kLabelsFile = "AssetLabels.json";

// Throws std::runtime_error for a broken labels file.
nlohmann::json Build(const std::string& root);
// Builds the index and writes it into the folder; false (logged) on failure.
bool Write(const std::string& root);
}  // namespace AssetIndexBuilder

}  // namespace engine
