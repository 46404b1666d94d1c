/*
 * Holds a sorted map from asset key to file and labels, filled from the root's JSON index, and
 * answers lookups and whole-file reads from it. Open empties the map before refilling it. ReadText
 * goes through PathOf, so a key that is not in the map never reaches the disk.
 */
#include "engine/assets/AssetCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

namespace engine {

AssetCatalogue& AssetCatalogue::Instance() {
    // Allocated once and not deleted, so the pointer the reset captures stays valid; a reset
    // empties the catalogue but keeps the object.
    static AssetCatalogue* catalogue = [] {
        auto* c = new AssetCatalogue();
        RegisterReset([c] { c->Clear(); });
        return c;
    }();
    return *catalogue;
}

bool AssetCatalogue::Open(const std::string& root) {
    Clear();
    mRoot = root;
    std::ifstream in(root + "/AssetIndex.json");
    if (!in) {
        Log::Error("asset index missing in " + root);
        return false;
    }
    try {
        const nlohmann::json index = nlohmann::json::parse(in);
        for (const auto& e : index.at("assets")) {
            Entry entry{e.at("key").get<std::string>(), e.at("file").get<std::string>(),
                        e.value("labels", std::vector<std::string>{})};
            // The index takes the key before the assignment moves it away. A key listed twice
            // keeps its last entry.
            mEntries[entry.key] = std::move(entry);
        }
    } catch (const std::exception& ex) {
        Log::Error(std::string("asset index unreadable: ") + ex.what());
        // The error may come midway through the list, so the entries already stored are dropped
        // rather than left as half an index.
        mEntries.clear();
        return false;
    }
    return true;
}

bool AssetCatalogue::EnsureOpen(const std::string& root) {
    if (!mRoot.empty() || !mEntries.empty()) return true;
    return Open(root);
}

std::optional<std::string> AssetCatalogue::ReadText(const std::string& key) const {
    auto path = PathOf(key);
    if (!path) return std::nullopt;
    // Opened at its end, for its size, and read in one go: a battle's preload reads every labelled
    // asset, and a character at a time was a visible share of it.
    std::ifstream in(*path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string text(static_cast<size_t>(size), '\0');
    in.seekg(0);
    in.read(text.data(), size);
    if (in.bad()) return std::nullopt;
    // A file that shrank after it was measured gives a short read, which is not bad(); the text is
    // cut to what arrived.
    text.resize(static_cast<size_t>(in.gcount()));
    return text;
}

std::optional<std::string> AssetCatalogue::ResourceKey(const std::string& name) const {
    const std::string prefix = "Resources/" + name + ".";
    // Sorting puts the keys that share a prefix side by side, so checking the first one not below
    // it is enough. The final dot keeps "Sound/GetGold" from finding
    // "Resources/Sound/GetGold2.mp3".
    auto it = mEntries.lower_bound(prefix);
    if (it == mEntries.end() || it->first.compare(0, prefix.size(), prefix) != 0) return std::nullopt;
    return it->first;
}

std::optional<std::string> AssetCatalogue::PathOf(const std::string& key) const {
    auto it = mEntries.find(key);
    if (it == mEntries.end()) return std::nullopt;
    return mRoot + "/" + it->second.file;
}

std::vector<std::string> AssetCatalogue::KeysWithLabel(const std::string& label) const {
    std::vector<std::string> keys;
    for (const auto& [key, e] : mEntries)
        for (const auto& l : e.labels)
            if (l == label) {
                keys.push_back(key);
                // A label repeated within one entry still lists its key once.
                break;
            }
    return keys;
}

void AssetCatalogue::Add(Entry entry) {
    mEntries[entry.key] = std::move(entry);
    ++mRevision;
}

void AssetCatalogue::Clear() {
    mEntries.clear();
    mRoot.clear();
    ++mRevision;
}

}  // namespace engine
