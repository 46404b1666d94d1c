#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "framework/ResouceItem.h"
#include "framework/SceneSingleton.h"

// Loads every asset the game uses by its path relative to the asset root, from the asset catalogue
// or the built-in resources folder (GameSettings.ResLoadMode), and keeps each loaded asset in one
// cache for the whole run. The cache is keyed by the full key text: a failed load is cached as an
// empty entry, and the first entry stored for a key is the one kept.
//
// Paths are looked up in the asset index only; a path that is not there loads nothing. An asset
// type T is made from a file's content by `static std::shared_ptr<T> T::FromContent(key, content)`.
//
// Sprites are named by a path of at least three segments ("Common/ImageBest/btn_tongyong_anniu.png");
// the first two name the atlas ("SpriteAtlas/common_imagebest.spriteatlas"), the file name without
// extension the sprite. Each atlas is loaded once and its sprite table kept; each sprite is cached
// under its path as given. While the manager lives, UI sprite keys of that form resolve through it.
class ResourceManager : public SceneSingleton<ResourceManager> {
  public:
    template <typename T>
    using Callback = std::function<void(std::shared_ptr<T>)>;
    using SpritePtr = std::shared_ptr<engine::Sprite>;
    // Sprite name to sprite, of one atlas.
    using SpriteTable = std::map<std::string, SpritePtr>;

    void Awake() override;
    void OnDestroy() override;

    static std::string GameRootPath();

    // Calls back with the table of the atlas "SpriteAtlas/" + name (empty when it failed to load).
    static void LoadSpriteAtlas(const std::string& spriteAtlasName,
                                std::function<void(const SpriteTable&)> callback);
    // Calls back with the sprite of the path, or null; inside this call when it is cached.
    static void LoadSprite(const std::string& path, Callback<engine::Sprite> callback);
    // Loads the sprite and shows it in the image (an absent answer restores the image's own sprite),
    // or sets the renderer's sprite, while that still exists; then calls back.
    static void UpdateSprite(const std::string& path, engine::Handle<engine::Image> image,
                             Callback<engine::Sprite> callback = nullptr);
    static void UpdateSprite(const std::string& path, engine::Handle<engine::SpriteRenderer> spriteRenderer,
                             Callback<engine::Sprite> callback = nullptr);
    // The file of a UI sprite key: a catalogue key's own file, else an atlas sprite's file; none
    // while its atlas is loading (the resolver learns the answer when it arrives).
    static std::optional<std::string> ResolveSpriteKey(const std::string& key);

    // Calls back with the asset (or null); inside this call when it is cached or loads synchronously.
    template <typename T>
    static void LoadResourceAsync(const std::string& pathRes, Callback<T> callback) {
        const std::string key = GameRootPath() + pathRes;
        if (ResouceItem* item = FindCached(key)) return InvokeResult<T>(callback, item->As<T>());
        FetchAndCache(key, pathRes, [callback, key] { InvokeResult<T>(callback, CachedAs<T>(key)); });
    }

    // The same as a task; it is already finished when the asset is cached.
    template <typename T>
    static engine::Task<std::shared_ptr<T>> LoadResourceAsync(const std::string& path) {
        engine::Completion<std::shared_ptr<T>> done;
        LoadResourceAsync<T>(
            path, Callback<T>([done](std::shared_ptr<T> asset) mutable { done.SetResult(asset); }));
        return done.GetTask();
    }

    // From the built-in resources folder by the path cut before its first "."; not cached.
    template <typename T>
    static std::shared_ptr<T> LoadResource(const std::string& path) {
        auto content = ReadResource(path);
        return content ? T::FromContent(path, *content) : nullptr;
    }

    // An asset that a preload put into the cache; null (logged) when it is not there.
    template <typename T>
    static std::shared_ptr<T> LoadResourceFromCache(const std::string& path) {
        ResouceItem* item = FindCached(std::string(kCatalogueRoot) + path);
        if (!item) {
            engine::Log::Error("资源加载失败，请确保资源已加载至缓存：" + path);
            return nullptr;
        }
        return item->As<T>();
    }

    // Loads a list of paths, then calls back with each path's asset; progress as a fraction.
    template <typename T>
    static void PreloadLoadResourceAsync(
        const std::vector<std::string>& paths,
        std::function<void(std::map<std::string, std::shared_ptr<T>>)> callback,
        std::function<void(float)> progressCallback = nullptr);

    // The boot preload with its progress: in catalogue mode every asset carrying one of the labels,
    // all loads started at once; in resources mode the preload list of ResourcesSettings, loaded a
    // few per frame (a thirtieth of the list, rounded up) so that the loading bar keeps moving.
    engine::Routine LoadResourcesByLabels(std::vector<std::string> labels,
                                          std::function<void(float)> progressCallback,
                                          std::function<void()> completeCallback);

    // The text of a text asset in the built-in resources folder; "" (logged) when missing.
    std::string LoadResourceEditText(const std::string& path);
    // Cache lookup and store by the full key text; the first entry stored for a key stays.
    ResouceItem* GetResourceItem(const std::string& path) { return FindCached(path); }
    void SaveResourceItem(const std::string& path, engine::AssetContent obj) { Store(path, std::move(obj)); }

    template <typename T>
    static void InvokeResult(const Callback<T>& callback, std::shared_ptr<T> data) {
        if (callback) callback(std::move(data));
    }
    template <typename T>
    static engine::Task<T> DelayReturn(T data) {
        return engine::CompletedTask(std::move(data));
    }

  private:
    static constexpr const char* kCatalogueRoot = "Assets/Game/";
    static constexpr const char* kResourcesRoot = "Assets/Game/Resources/";

    static std::unordered_map<std::string, ResouceItem>& Cache();
    static ResouceItem* FindCached(const std::string& key);
    static void Store(const std::string& key, engine::AssetContent content);
    static void StoreSprite(const std::string& path, SpritePtr sprite);
    static ResouceItem MakeItem(const std::string& key, engine::AssetContent content);
    // Atlas path to its sprite table; entries are never removed.
    static std::map<std::string, SpriteTable>& SpriteItemDic();
    static SpriteTable TableOf(const engine::SpriteAtlas& atlas);
    // Sprite paths whose atlas load the resolver has started and not yet seen answered.
    static std::set<std::string>& PendingSprites();
    template <typename T>
    static std::shared_ptr<T> CachedAs(const std::string& key) {
        ResouceItem* item = FindCached(key);
        return item ? item->As<T>() : nullptr;
    }
    static bool IsCatalogueMode();
    // The catalogue key of a path in catalogue mode.
    static engine::Task<engine::AssetContent> StartCatalogueLoad(const std::string& pathRes);
    static engine::AssetContent ReadResource(const std::string& path);
    // Loads the path (by the current mode), caches the result under the key, logs, then calls `done`.
    // A key already being fetched is fetched once: later callers wait for the same answer.
    static void FetchAndCache(const std::string& key, const std::string& pathRes, std::function<void()> done);
    // Keys whose catalogue load is in flight, each with the callers waiting for it.
    static std::map<std::string, std::vector<std::function<void()>>>& Fetching();
    static void CacheLoaded(const std::string& key, engine::AssetContent content);
    static engine::Routine PreloadLabelled(std::vector<std::string> labels,
                                           std::function<void(float)> progressCallback,
                                           std::function<void()> completeCallback);
    static engine::Routine PreloadResourcesList(std::function<void(float)> progressCallback,
                                                std::function<void()> completeCallback);
    // Runs `then` when the task finishes: at once when it has, else when it completes.
    static void WhenDone(engine::Task<engine::AssetContent> task,
                         std::function<void(engine::AssetContent)> then);
};

template <typename T>
void ResourceManager::PreloadLoadResourceAsync(
    const std::vector<std::string>& paths,
    std::function<void(std::map<std::string, std::shared_ptr<T>>)> callback,
    std::function<void(float)> progressCallback) {
    struct Progress {
        std::map<std::string, std::shared_ptr<T>> result;
        size_t counter = 0;
        size_t waiting = 0;
        bool looping = true;
    };
    auto state = std::make_shared<Progress>();
    const size_t n = paths.size();
    auto finishOne = [state, n, progressCallback](const std::string& path, std::shared_ptr<T> asset) {
        state->result.emplace(path, std::move(asset));
        ++state->counter;
        if (progressCallback) progressCallback(static_cast<float>(state->counter) / static_cast<float>(n));
    };
    auto finishAll = [state, callback] {
        if (callback) callback(state->result);
    };
    for (const std::string& path : paths) {
        const std::string key = std::string(kCatalogueRoot) + path;
        if (FindCached(key)) {
            finishOne(path, CachedAs<T>(key));
            continue;
        }
        ++state->waiting;
        FetchAndCache(key, path, [state, finishOne, finishAll, path, key] {
            finishOne(path, CachedAs<T>(key));
            if (--state->waiting == 0 && !state->looping) finishAll();
        });
    }
    state->looping = false;
    if (state->waiting == 0) finishAll();
}
