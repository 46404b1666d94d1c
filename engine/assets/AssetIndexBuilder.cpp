#include "engine/assets/AssetIndexBuilder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/FileWriter.h"

namespace engine::AssetIndexBuilder {

namespace {

namespace fs = std::filesystem;
using Labels = std::map<std::string, std::vector<std::string>>;  // label -> keys and folder prefixes

Labels ReadLabels(const std::string& root) {
    std::ifstream in(root + "/" + kLabelsFile);
    if (!in) return {};
    try {
        return nlohmann::json::parse(in).at("labels").get<Labels>();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(kLabelsFile) + " is broken: " + e.what());
    }
}

bool Matches(const std::string& key, const std::string& pattern) {
    if (!pattern.empty() && pattern.back() == '/') return key.compare(0, pattern.size(), pattern) == 0;
    return key == pattern;
}

bool IsIndexed(const fs::path& relative) {
    const std::string name = relative.filename().string();
    if (relative == kIndexFile || relative == kLabelsFile) return false;
    return std::none_of(relative.begin(), relative.end(),
                        [](const fs::path& part) { return !part.empty() && part.string()[0] == '.'; }) &&
           !name.empty();
}

}  // namespace

nlohmann::json Build(const std::string& root) {
    const Labels labels = ReadLabels(root);
    std::vector<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), root);
        if (IsIndexed(relative)) keys.push_back(relative.generic_string());
    }
    std::sort(keys.begin(), keys.end());
    nlohmann::json assets = nlohmann::json::array();
    for (const auto& key : keys) {
        std::vector<std::string> keyLabels;
        for (const auto& [label, patterns] : labels)
            if (std::any_of(patterns.begin(), patterns.end(),
                            [&](const std::string& p) { return Matches(key, p); }))
                keyLabels.push_back(label);
        assets.push_back({{"key", key}, {"file", key}, {"labels", keyLabels}});
    }
    return {{"assets", assets}};
}

bool Write(const std::string& root) {
    try {
        const std::string text = Build(root).dump(2) + "\n";
        std::string error;
        if (WriteFileAtomically(root + "/" + kIndexFile, {text.begin(), text.end()}, &error)) return true;
        Log::Error("asset index not written: " + error);
    } catch (const std::exception& e) {
        Log::Error(std::string("asset index not built: ") + e.what());
    }
    return false;
}

}  // namespace engine::AssetIndexBuilder
