/*
 * Keeps one GameObjectPool per name, owned by the map, and forwards requests to it. Create has to
 * run for a name first: until then Get, Put and SetPoolCapacity log an error and do nothing more,
 * with Get giving null, while GetPool and Clear pass over an unknown name silently.
 */
#include "framework/ObjectPoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

void ObjectPoolManager::Start() {
    engine::World::Instance().DontDestroyOnLoad(GetGameObject());
}

GameObjectPool* ObjectPoolManager::Create(const std::string& poolName,
                                          std::shared_ptr<const PoolTemplate> createObj, int capacity) {
    auto& pool = _objectPoolDict[poolName];
    // Template and capacity count only when the name is new. A later call gets the existing pool
    // unchanged, even when its template differs and the error is logged.
    if (!pool) pool = std::make_unique<GameObjectPool>(createObj, GetGameObject(), capacity);
    if (pool->Template() != createObj) engine::Log::Error("不同的预制体使用了相同的对象池名字：" + poolName);
    return pool.get();
}

GameObjectPool* ObjectPoolManager::Known(const std::string& poolName) {
    GameObjectPool* pool = GetPool(poolName);
    if (!pool) engine::Log::Error("对象池不存在：" + poolName);
    return pool;
}

engine::GameObject* ObjectPoolManager::Get(const std::string& poolName) {
    GameObjectPool* pool = Known(poolName);
    return pool ? pool->Get() : nullptr;
}

GameObjectPool* ObjectPoolManager::GetPool(const std::string& poolName) {
    auto it = _objectPoolDict.find(poolName);
    return it == _objectPoolDict.end() ? nullptr : it->second.get();
}

void ObjectPoolManager::Put(const std::string& poolName, engine::GameObject* obj) {
    if (GameObjectPool* pool = Known(poolName)) pool->Put(obj);
}

void ObjectPoolManager::SetPoolCapacity(const std::string& poolName, int capacity) {
    if (GameObjectPool* pool = Known(poolName)) pool->SetCapacity(capacity);
}

void ObjectPoolManager::Clear(const std::string& poolName) {
    if (GameObjectPool* pool = GetPool(poolName)) pool->Clear();
}

// Destroys the pools as well, so pointers from Create or GetPool are invalid afterwards.
void ObjectPoolManager::ClearAll() {
    for (auto& [name, pool] : _objectPoolDict) pool->Clear();
    _objectPoolDict.clear();
}
