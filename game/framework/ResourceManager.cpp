/*
 * Loads assets by key and caches them, either from the built-in resources, read on the spot, or
 * from the catalogue, whose loads may finish later. FetchAndCache joins requests for a key already
 * being fetched, stores the content and then calls everyone waiting. Sprites take a longer path:
 * the sprite path names an atlas, the atlas becomes a table by sprite name, and the sprite found
 * is cached under its own path. The tables, the cache and the pending sets are static, shared by
 * all callers, and emptied by the registered resets. A failed load is cached too, as an empty
 * entry.
 */
#include "framework/ResourceManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Resettable.h"
#include "engine/storage/SaveEnvelope.h"
#include "engine/ui/SpriteResolver.h"
#include "framework/AssetFolder.h"
#include "framework/GameSettings.h"
#include "framework/ResourcesSettings.h"
#include "framework/Utils.h"

namespace {

// Takes its parameters by value, because the coroutine frame has to keep them after WhenDone has
// returned.
engine::Task<void> AwaitThen(engine::Task<engine::AssetContent> task,
                             std::function<void(engine::AssetContent)> then) {
    engine::AssetContent content = co_await task;
    then(content);
}

engine::AssetCatalogue& Catalogue() {
    auto& catalogue = engine::AssetCatalogue::Instance();
    // Each use of the catalogue in this file comes through here, so it is opened before it is
    // asked anything.
    catalogue.EnsureOpen(AssetFolder::Root());
    return catalogue;
}

// Two segments name the atlas and the last one names the sprite, so a shorter path cannot be a
// sprite path.
constexpr size_t kSpritePathSegments = 3;
// The resources-mode preload loads this share of its list per frame.
constexpr size_t kPreloadFrameShare = 30;
constexpr const char* kSpriteAtlasFolder = "SpriteAtlas/";

std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The shortest text that reads back as the same number ("0", "12.5").
std::string FormatDouble(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string FileNameWithoutExtension(const std::string& fileName) {
    // Cuts at the last dot: "icon.v2.png" gives "icon.v2". Without a dot rfind gives npos and the
    // whole name is kept.
    return fileName.substr(0, fileName.rfind('.'));
}

}  // namespace

void ResourceManager::Awake() {
    SceneSingleton::Awake();
    // From here on the engine's sprite lookups can reach the atlases through ResolveSpriteKey.
    engine::SpriteResolver::Set(&ResourceManager::ResolveSpriteKey);
}

void ResourceManager::OnDestroy() {
    // Only the current instance removes the hook, so destroying a duplicate leaves it in place.
    if (Instance() == this) engine::SpriteResolver::Set(nullptr);
    SceneSingleton::OnDestroy();
}

// Growing an unordered_map does not move its elements, so the pointers FindCached gives stay valid
// until the entry is removed or the cache is cleared.
std::unordered_map<std::string, ResouceItem>& ResourceManager::Cache() {
    static auto* cache = [] {
        auto* c = new std::unordered_map<std::string, ResouceItem>();
        engine::RegisterReset([c] { c->clear(); });
        return c;
    }();
    return *cache;
}

// The root is a prefix of the cache key, so the preload has to store under the same root that
// later lookups use.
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

ResouceItem ResourceManager::MakeItem(const std::string& key, engine::AssetContent content) {
    ResouceItem item;
    // The checksum is of the key, not of the content.
    item.m_Crc = engine::SaveEnvelope::Crc32(key);
    item.m_Path = key;
    item.m_Obj = std::move(content);
    return item;
}

void ResourceManager::Store(const std::string& key, engine::AssetContent content) {
    // emplace leaves an existing entry alone: the first content stored for a key stays, and so do
    // the typed assets already made from it.
    Cache().emplace(key, MakeItem(key, std::move(content)));
}

void ResourceManager::StoreSprite(const std::string& path, SpritePtr sprite) {
    // A null sprite is stored as well, so a path that was not found is answered with null from the
    // cache and its atlas is not searched again.
    if (FindCached(path)) return;
    ResouceItem item = MakeItem(path, nullptr);
    item.Hold(std::move(sprite));
    Cache().emplace(path, std::move(item));
}

std::map<std::string, ResourceManager::SpriteTable>& ResourceManager::SpriteItemDic() {
    static auto* dic = [] {
        auto* d = new std::map<std::string, SpriteTable>();
        engine::RegisterReset([d] { d->clear(); });
        return d;
    }();
    return *dic;
}

std::set<std::string>& ResourceManager::PendingSprites() {
    static auto* pending = [] {
        auto* p = new std::set<std::string>();
        engine::RegisterReset([p] { p->clear(); });
        return p;
    }();
    return *pending;
}

// The atlas hands out copies named with a bracketed suffix; the name is what comes before it, and
// the first sprite of a name wins.
ResourceManager::SpriteTable ResourceManager::TableOf(const engine::SpriteAtlas& atlas) {
    SpriteTable table;
    for (const SpritePtr& sprite : atlas.sprites)
        table.emplace(sprite->name.substr(0, sprite->name.find('(')), sprite);
    return table;
}

// Calls back before returning when the atlas table is already there, otherwise once the atlas has
// loaded.
void ResourceManager::LoadSpriteAtlas(const std::string& spriteAtlasName,
                                      std::function<void(const SpriteTable&)> callback) {
    const std::string atlasPath = kSpriteAtlasFolder + spriteAtlasName;
    if (auto it = SpriteItemDic().find(atlasPath); it != SpriteItemDic().end()) {
        if (callback) callback(it->second);
        return;
    }
    LoadResourceAsync<engine::SpriteAtlas>(
        atlasPath,
        Callback<engine::SpriteAtlas>([atlasPath, callback](std::shared_ptr<engine::SpriteAtlas> atlas) {
            // Looked up again, because another request for the same atlas may have filled the
            // table while this one was waiting.
            auto it = SpriteItemDic().find(atlasPath);
            if (it == SpriteItemDic().end()) {
                if (!atlas) engine::Log::Error("图集加载失败：" + atlasPath);
                // A failed atlas gets an empty table, so later requests for it find no sprites but
                // do not load it again.
                it = SpriteItemDic().emplace(atlasPath, atlas ? TableOf(*atlas) : SpriteTable{}).first;
            }
            if (callback) callback(it->second);
        }));
}

void ResourceManager::LoadSprite(const std::string& path, Callback<engine::Sprite> callback) {
    if (ResouceItem* item = FindCached(path)) return InvokeResult(callback, item->As<engine::Sprite>());
    const std::vector<std::string> segments = Utils::ParseStrings(path, '/');
    if (segments.size() < kSpritePathSegments) {
        engine::Log::Error("无效图片路径：" + path);
        return InvokeResult<engine::Sprite>(callback, nullptr);
    }
    // "UI/Icons/sword.png" gives the atlas "ui_icons" plus the atlas extension, and the sprite
    // "sword". Segments between the second and the last play no part in either name.
    const std::string atlasName =
        AsciiLower(segments[0] + "_" + segments[1]) + engine::SpriteAtlas::kExtension;
    const std::string spriteName = FileNameWithoutExtension(segments.back());
    LoadSpriteAtlas(atlasName, [path, spriteName, callback](const SpriteTable& table) {
        const auto it = table.find(spriteName);
        SpritePtr sprite = it == table.end() ? nullptr : it->second;
        if (!sprite) engine::Log::Error("图集中未加载到图片：" + path);
        StoreSprite(path, sprite);
        engine::Log::Info("<color=yellow>加载新资源：" + path + "</color>");
        InvokeResult(callback, std::move(sprite));
    });
}

void ResourceManager::UpdateSprite(const std::string& path, engine::Handle<engine::Image> image,
                                   Callback<engine::Sprite> callback) {
    LoadSprite(path, [image, callback](SpritePtr sprite) {
        // The handle is asked only now, since the image may have been destroyed while the sprite
        // was loading. The callback gets the sprite either way.
        if (engine::Image* target = image.Get()) target->overrideSprite = sprite ? sprite->key : "";
        InvokeResult(callback, std::move(sprite));
    });
}

void ResourceManager::UpdateSprite(const std::string& path,
                                   engine::Handle<engine::SpriteRenderer> spriteRenderer,
                                   Callback<engine::Sprite> callback) {
    LoadSprite(path, [spriteRenderer, callback](SpritePtr sprite) {
        if (engine::SpriteRenderer* target = spriteRenderer.Get()) target->sprite = sprite ? sprite->key : "";
        InvokeResult(callback, std::move(sprite));
    });
}

std::optional<std::string> ResourceManager::ResolveSpriteKey(const std::string& key) {
    // A key that the catalogue knows as a file needs no atlas.
    if (auto file = Catalogue().PathOf(key)) return file;
    if (Utils::ParseStrings(key, '/').size() < kSpritePathSegments) return std::nullopt;
    // While a load for this key is pending, further lookups give nothing instead of starting
    // another. A cached key skips the pending set, as LoadSprite can answer it from the cache.
    if (!FindCached(key) && !PendingSprites().insert(key).second) return std::nullopt;
    // Shared by this call and the callback, which may run after the call has returned. inCall
    // tells the two cases apart.
    struct Answer {
        bool inCall = true;
        std::optional<std::string> file;
    };
    auto answer = std::make_shared<Answer>();
    LoadSprite(key, [key, answer](SpritePtr sprite) {
        PendingSprites().erase(key);
        if (sprite) answer->file = Catalogue().PathOf(sprite->key);
        // A late sprite cannot be returned any more, as the caller has already been given nothing.
        // The resolver is told to forget the key, and a new lookup then finds the sprite in the
        // cache.
        if (!answer->inCall) engine::SpriteResolver::Forget(key);
    });
    answer->inCall = false;
    return answer->file;
}

engine::Task<engine::AssetContent> ResourceManager::StartCatalogueLoad(const std::string& pathRes) {
    // An unknown key completes at once with null content, which the callers treat like any failed
    // load.
    if (!Catalogue().Contains(pathRes)) return engine::CompletedTask(engine::AssetContent());
    return engine::AssetLoader::Instance().Load(pathRes);
}

engine::AssetContent ResourceManager::ReadResource(const std::string& path) {
    // Cuts at the first dot of the whole path, so "ui/a.b.txt" is looked up as "ui/a".
    auto key = Catalogue().ResourceKey(path.substr(0, path.find('.')));
    auto text = key ? Catalogue().ReadText(*key) : std::nullopt;
    return text ? std::make_shared<const std::string>(std::move(*text)) : nullptr;
}

void ResourceManager::CacheLoaded(const std::string& key, engine::AssetContent content) {
    if (!content) engine::Log::Error("资源加载失败 key：" + key);
    // Stored even when null: the failure is remembered and the key is found in the cache from then
    // on.
    Store(key, std::move(content));
    engine::Log::Info("<color=yellow>加载新资源：" + key + "</color>");
}

// Runs then inside this call when the task is already complete, otherwise later, so callers have
// to be ready for both.
void ResourceManager::WhenDone(engine::Task<engine::AssetContent> task,
                               std::function<void(engine::AssetContent)> then) {
    if (task.IsCompleted()) return then(task.Result());
    AwaitThen(std::move(task), std::move(then));
}

// done runs once the key is in the cache, whether or not its content could be loaded. In resources
// mode that is before this returns.
void ResourceManager::FetchAndCache(const std::string& key, const std::string& pathRes,
                                    std::function<void()> done) {
    if (!IsCatalogueMode()) {
        CacheLoaded(key, ReadResource(pathRes));
        return done();
    }
    // Only the first request for a key starts a load; later ones join its list. The caller is
    // added before the load starts, because a load that completes at once calls the list from
    // within this function.
    auto [waiting, first] = Fetching().try_emplace(key);
    waiting->second.push_back(std::move(done));
    if (!first) return;
    engine::Task<engine::AssetContent> task = StartCatalogueLoad(pathRes);
    // Finishes the loader's open work first, so that a completed task lets WhenDone call back
    // within this call.
    if (GameSettings::Instance().SYNC_LOAD_RES && !task.IsCompleted())
        engine::AssetLoader::Instance().CompleteAll();
    WhenDone(std::move(task), [key](engine::AssetContent content) {
        CacheLoaded(key, std::move(content));
        const auto it = Fetching().find(key);
        // The entry can be gone when a reset emptied the map during the load.
        if (it == Fetching().end()) return;
        // The list is taken out and its entry erased before anyone is called, since a caller may
        // request the same key again and would otherwise change the list being walked.
        const std::vector<std::function<void()>> callers = std::move(it->second);
        Fetching().erase(it);
        for (const auto& caller : callers) caller();
    });
}

std::map<std::string, std::vector<std::function<void()>>>& ResourceManager::Fetching() {
    static auto* fetching = [] {
        auto* f = new std::map<std::string, std::vector<std::function<void()>>>();
        engine::RegisterReset([f] { f->clear(); });
        return f;
    }();
    return *fetching;
}

engine::Routine ResourceManager::LoadResourcesByLabels(std::vector<std::string> labels,
                                                       std::function<void(float)> progressCallback,
                                                       std::function<void()> completeCallback) {
    // Labels matter only in catalogue mode; the resources preload takes its list from the
    // settings.
    if (IsCatalogueMode())
        return PreloadLabelled(std::move(labels), std::move(progressCallback), std::move(completeCallback));
    return PreloadResourcesList(std::move(progressCallback), std::move(completeCallback));
}

engine::Routine ResourceManager::PreloadLabelled(std::vector<std::string> labels,
                                                 std::function<void(float)> progressCallback,
                                                 std::function<void()> completeCallback) {
    // A set, so a key under several labels loads and counts once: labels holding {a, b} and {b, c}
    // give 3 keys. The total is fixed before the first load, because loads that complete at once
    // report progress inside the loop below.
    std::set<std::string> keys;
    for (const std::string& label : labels)
        for (const std::string& key : Catalogue().KeysWithLabel(label)) keys.insert(key);
    const size_t n = keys.size();
    engine::Log::Info("预资源总数：" + std::to_string(n));
    auto loaded = std::make_shared<size_t>(0);
    for (const std::string& key : keys) {
        WhenDone(StartCatalogueLoad(key), [key, loaded, n, progressCallback](engine::AssetContent content) {
            engine::Log::Info("预加载：" + key);
            // Failed loads count too, otherwise the wait below would never end. With no keys at
            // all the wait is met at once.
            ++*loaded;
            if (progressCallback) progressCallback(static_cast<float>(*loaded) / static_cast<float>(n));
            // The key enters the cache after the progress call, so a progress callback cannot
            // count on finding it there yet.
            Store(kCatalogueRoot + key, std::move(content));
        });
    }
    engine::WaitUntil allLoaded([loaded, n] { return *loaded >= n; });
    co_await allLoaded;
    if (completeCallback) completeCallback();
}

// The loads of one frame: a thirtieth of the list rounded up, one more in the first frame, and
// fewer when they take a second or more. A missing asset is skipped without a pause.
engine::Routine ResourceManager::PreloadResourcesList(std::function<void(float)> progressCallback,
                                                      std::function<void()> completeCallback) {
    const ResourcesSettings* settings = ResourcesSettings::Instance();
    const std::vector<std::string> paths = settings ? settings->GetPreloadList() : std::vector<std::string>{};
    const size_t n = paths.size();
    engine::Log::Info("预资源总数：" + std::to_string(n));
    // For 100 paths this is (100 + 29) / 30 = 4.
    const size_t batch = (n + kPreloadFrameShare - 1) / kPreloadFrameShare;
    double mark = engine::Clock::Current().MonotonicSeconds();
    size_t sinceFrame = 0;
    for (size_t i = 0; i < n; ++i, ++sinceFrame) {
        const std::string name = paths[i].substr(0, paths[i].find('.'));
        engine::AssetContent content = ReadResource(name);
        if (!content) {
            engine::Log::Error("预加载资源不存在:" + name);
            // Nothing is cached or reported for a missing asset, but it still counts towards the
            // frame's share.
            continue;
        }
        // Measured from the start of the frame's batch, so the logged time adds up over the loads
        // of that batch.
        const double elapsed = engine::Clock::Current().MonotonicSeconds() - mark;
        engine::Log::Info("预加载：" + name + "，时间：" + FormatDouble(elapsed * 1000.0) + "ms");
        Store(GameRootPath() + name, std::move(content));
        if (progressCallback) progressCallback(static_cast<float>(i + 1) / static_cast<float>(n));
        // With a batch of 4 the first frame starts at 0 and pauses after its fifth load. After a
        // pause the loop's increment makes the count start at 1, so later frames pause after four.
        // A full second since the mark pauses earlier.
        if (sinceFrame < batch && engine::Clock::Current().MonotonicSeconds() - mark < 1.0) continue;
        mark = engine::Clock::Current().MonotonicSeconds();
        sinceFrame = 0;
        co_await engine::NextFrame();
    }
    if (completeCallback) completeCallback();
}

// Reads the text afresh on each call, without looking in the cache or storing there, and uses the
// built-in resources in both modes. A failure gives the same empty string as an empty file; only
// the log tells them apart.
std::string ResourceManager::LoadResourceEditText(const std::string& path) {
    engine::AssetContent content = ReadResource(path);
    if (!content) {
        engine::Log::Error("资源加载失败 key：" + path);
        return "";
    }
    return *content;
}
