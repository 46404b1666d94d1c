#include "engine/assets/AssetCatalogue.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

namespace engine {

AssetCatalogue& AssetCatalogue::Instance() {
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
            mEntries[entry.key] = std::move(entry);
        }
    } catch (const std::exception& ex) {
        Log::Error(std::string("asset index unreadable: ") + ex.what());
        mEntries.clear();
        return false;
    }
    return true;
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
                break;
            }
    return keys;
}

void AssetCatalogue::Add(Entry entry) { mEntries[entry.key] = std::move(entry); }

void AssetCatalogue::Clear() {
    mEntries.clear();
    mRoot.clear();
}

}  // namespace engine
