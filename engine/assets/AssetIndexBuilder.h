#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Builds the asset index of a folder: every file under it (but the index itself, the labels file
// and hidden files) as a key (its path relative to the folder), with the labels that the labels file
// "AssetLabels.json" gives it. The labels file maps each label to a list of keys and folder prefixes
// ending in "/":  {"labels": {"preload": ["Common/", "Dialog/Loading/LoadingDialog.prefab"]}}
//
// The keys file "AssetKeys.json" adds keys that the game asks for by a name of their own and that a
// file of another name or format serves:  {"keys": {"Sound/GetGold.mp3": "Sound/GetGold.wav"}}.
// Such a key takes the labels of its own name.
namespace AssetIndexBuilder {
constexpr const char* kIndexFile = "AssetIndex.json";
constexpr const char* kLabelsFile = "AssetLabels.json";
constexpr const char* kKeysFile = "AssetKeys.json";

// Throws std::runtime_error for a broken labels or keys file, for a key whose file is not in the
// folder and for a key that is also a file's own key.
nlohmann::json Build(const std::string& root);
// Builds the index and writes it into the folder; false (logged) on failure.
bool Write(const std::string& root);
}  // namespace AssetIndexBuilder

}  // namespace engine
