/*
 * Walks a folder and turns what it finds into the asset index, as JSON in memory or written to the
 * folder. AllKeys gathers the files first and then the extra keys, since an extra key is checked
 * against the files already found. Build matches each key against the label patterns, and Write
 * saves the result. Broken input travels as an exception through Build and becomes a logged false
 * in Write.
 */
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
using Keys = std::map<std::string, std::string>;                 // key -> the file that serves it

// The member of a JSON file of the folder; empty when the file is absent.
template <typename T>
T ReadMember(const std::string& root, const char* file, const char* member) {
    // An absent file gives an empty map, so both side files are optional. One that is present but
    // malformed, or lacks the member, throws with the file's name in the message.
    std::ifstream in(root + "/" + file);
    if (!in) return {};
    try {
        return nlohmann::json::parse(in).at(member).get<T>();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(file) + " is broken: " + e.what());
    }
}

bool Matches(const std::string& key, const std::string& pattern) {
    // "Common/" takes in "Common/a/b.png" at any depth, while "Common" without the slash matches
    // only a key of exactly that name.
    if (!pattern.empty() && pattern.back() == '/') return key.compare(0, pattern.size(), pattern) == 0;
    return key == pattern;
}

bool IsIndexed(const fs::path& relative) {
    const std::string name = relative.filename().string();
    // The whole relative path is compared, so a file of the same name in a subfolder is still
    // indexed.
    if (relative == kIndexFile || relative == kLabelsFile || relative == kKeysFile) return false;
    // A dot at the start of any part hides the file, so "Common/.cache/a.png" is left out as well
    // as ".hidden".
    return std::none_of(relative.begin(), relative.end(),
                        [](const fs::path& part) { return !part.empty() && part.string()[0] == '.'; }) &&
           !name.empty();
}

// Every indexed file as its own key, then the keys of the keys file with the files serving them.
Keys AllKeys(const std::string& root) {
    Keys keys;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), root);
        if (IsIndexed(relative)) keys.emplace(relative.generic_string(), relative.generic_string());
    }
    for (const auto& [key, file] : ReadMember<Keys>(root, kKeysFile, "keys")) {
        // The second test refuses a chain: once "a.mp3" is served by "b.wav", another key cannot
        // name "a.mp3" as its file, because that entry does not map to itself.
        if (!keys.contains(file) || keys.at(file) != file)
            throw std::runtime_error(std::string(kKeysFile) + ": key " + key + " has no file " + file);
        if (!keys.emplace(key, file).second)
            throw std::runtime_error(std::string(kKeysFile) + ": key " + key + " is a file of its own");
    }
    return keys;
}

}  // namespace

nlohmann::json Build(const std::string& root) {
    const Labels labels = ReadMember<Labels>(root, kLabelsFile, "labels");
    nlohmann::json assets = nlohmann::json::array();
    for (const auto& [key, file] : AllKeys(root)) {
        // Clang before 16 cannot capture a structured binding in a lambda; a named reference it can.
        const std::string& assetKey = key;
        std::vector<std::string> keyLabels;
        // The labels come out in sorted order, each at most once however many of its patterns
        // match.
        for (const auto& [label, patterns] : labels)
            if (std::any_of(patterns.begin(), patterns.end(),
                            [&](const std::string& p) { return Matches(assetKey, p); }))
                keyLabels.push_back(label);
        assets.push_back({{"key", key}, {"file", file}, {"labels", keyLabels}});
    }
    return {{"assets", assets}};
}

bool Write(const std::string& root) {
    try {
        // The text is complete before writing starts, so a failed build leaves an existing index
        // untouched.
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
