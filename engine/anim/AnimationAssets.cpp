/*
 * Loads parsed animation data by asset key through one shared template. A lookup tries the cache,
 * then reads the text from the asset catalogue, and finally parses and stores the result.
 */
#include "engine/anim/AnimationAssets.h"

#include <map>
#include <stdexcept>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"

namespace engine {
namespace {

template <typename Data>
std::shared_ptr<const Data> Cached(const std::string& key) {
    // Each Data type has its own map, so a skeleton and a controller may use the same key.
    static auto* cache = [] {
        auto* c = new std::map<std::string, std::shared_ptr<const Data>>();
        // A reset drops only the cache's references; data still held by others stays alive.
        RegisterReset([c] { c->clear(); });
        return c;
    }();
    if (auto it = cache->find(key); it != cache->end()) return it->second;
    const std::optional<std::string> text = AssetCatalogue::Instance().ReadText(key);
    if (!text) {
        Log::Error("animation asset not found: " + key);
        return nullptr;
    }
    try {
        auto data = Data::Parse(*text);
        (*cache)[key] = data;
        return data;
    } catch (const std::runtime_error& e) {
        Log::Error(key + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> AnimationAssets::Skeleton(const std::string& key) {
    return Cached<SkeletonData>(key);
}

std::shared_ptr<const AnimatorControllerData> AnimationAssets::Controller(const std::string& key) {
    return Cached<AnimatorControllerData>(key);
}

}  // namespace engine
