#include "framework/ResourceManager.h"

#include <set>

#include "engine/assets/AssetCatalogue.h"

engine::Routine ResourceManager::LoadResourcesByLabels(std::vector<std::string> labels,
                                                       std::function<void(float)> progressCallback,
                                                       std::function<void()> completeCallback) {
    std::set<std::string> keys;
    for (const std::string& label : labels)
        for (const std::string& key : engine::AssetCatalogue::Instance().KeysWithLabel(label))
            keys.insert(key);
    const size_t total = keys.size();
    for (size_t done = 1; done <= total; ++done) {
        co_await engine::NextFrame();
        if (progressCallback) progressCallback(static_cast<float>(done) / static_cast<float>(total));
    }
    if (total == 0 && progressCallback) progressCallback(1.0f);
    if (completeCallback) completeCallback();
}
