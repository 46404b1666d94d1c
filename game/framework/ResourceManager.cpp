#include "framework/ResourceManager.h"

#include <set>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/storage/SaveEnvelope.h"
#include "framework/GameSettings.h"

namespace {

engine::Task<void> AwaitThen(engine::Task<engine::AssetContent> task,
                             std::function<void(engine::AssetContent)> then) {
    engine::AssetContent content = co_await task;
    then(content);
}

engine::AssetCatalogue& Catalogue() {
    auto& catalogue = engine::AssetCatalogue::Instance();
    catalogue.EnsureOpen(MANTIS_ASSET_DIR);
    return catalogue;
}

}  // namespace

std::unordered_map<std::string, ResouceItem>& ResourceManager::Cache() {
    static auto* cache = [] {
        auto* c = new std::unordered_map<std::string, ResouceItem>();
        engine::RegisterReset([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

std::string ResourceManager::GameRootPath() {
    return IsCatalogueMode() ? kCatalogueRoot : kResourcesRoot;
}

bool ResourceManager::IsCatalogueMode() {
    return GameSettings::Instance().ResLoadMode == Vorn::Settings::RES_LOAD_MODE::Catalogue;
}

ResouceItem* ResourceManager::FindCached(const std::string& key) {
    auto it = Cache().find(key);
    return it == Cache().end() ? nullptr : &it->second;
}

void ResourceManager::Store(const std::string& key, engine::AssetContent content) {
    ResouceItem item;
    item.m_Crc = engine::SaveEnvelope::Crc32(key);
    item.m_Path = key;
    item.m_Obj = std::move(content);
    Cache().emplace(key, std::move(item));
}

engine::Task<engine::AssetContent> ResourceManager::StartCatalogueLoad(const std::string& pathRes) {
    if (!Catalogue().Contains(pathRes)) return engine::CompletedTask(engine::AssetContent());
    return engine::AssetLoader::Instance().Load(pathRes);
}

engine::AssetContent ResourceManager::ReadResource(const std::string& path) {
    auto key = Catalogue().ResourceKey(path.substr(0, path.find('.')));
    auto text = key ? Catalogue().ReadText(*key) : std::nullopt;
    return text ? std::make_shared<const std::string>(std::move(*text)) : nullptr;
}

void ResourceManager::CacheLoaded(const std::string& key, engine::AssetContent content) {
    if (!content) engine::Log::Error("资源加载失败 key：" + key);
    Store(key, std::move(content));
    engine::Log::Info("<color=yellow>加载新资源：" + key + "</color>");
}

void ResourceManager::WhenDone(engine::Task<engine::AssetContent> task,
                               std::function<void(engine::AssetContent)> then) {
    if (task.IsCompleted()) return then(task.Result());
    AwaitThen(std::move(task), std::move(then));
}

void ResourceManager::FetchAndCache(const std::string& key, const std::string& pathRes,
                                    std::function<void()> done) {
    if (!IsCatalogueMode()) {
        CacheLoaded(key, ReadResource(pathRes));
        return done();
    }
    engine::Task<engine::AssetContent> task = StartCatalogueLoad(pathRes);
    if (GameSettings::Instance().SYNC_LOAD_RES && !task.IsCompleted())
        engine::AssetLoader::Instance().CompleteAll();
    WhenDone(std::move(task), [key, done](engine::AssetContent content) {
        CacheLoaded(key, std::move(content));
        done();
    });
}

engine::Routine ResourceManager::LoadResourcesByLabels(std::vector<std::string> labels,
                                                       std::function<void(float)> progressCallback,
                                                       std::function<void()> completeCallback) {
    if (!IsCatalogueMode())
        engine::Log::Warning("资源预加载：the resources-folder preload list is not part of this build");
    std::set<std::string> keys;
    if (IsCatalogueMode())
        for (const std::string& label : labels)
            for (const std::string& key : Catalogue().KeysWithLabel(label)) keys.insert(key);
    const size_t n = keys.size();
    engine::Log::Info("预资源总数：" + std::to_string(n));
    auto loaded = std::make_shared<size_t>(0);
    for (const std::string& key : keys) {
        WhenDone(StartCatalogueLoad(key), [key, loaded, n, progressCallback](engine::AssetContent content) {
            engine::Log::Info("预加载：" + key);
            ++*loaded;
            if (progressCallback) progressCallback(static_cast<float>(*loaded) / static_cast<float>(n));
            Store(kCatalogueRoot + key, std::move(content));
        });
    }
    engine::WaitUntil allLoaded([loaded, n] { return *loaded >= n; });
    co_await allLoaded;
    if (completeCallback) completeCallback();
}

std::string ResourceManager::LoadResourceEditText(const std::string& path) {
    engine::AssetContent content = ReadResource(path);
    if (!content) {
        engine::Log::Error("资源加载失败 key：" + path);
        return "";
    }
    return *content;
}
