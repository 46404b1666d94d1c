#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/GameObjectPool.h"
#include "framework/SceneSingleton.h"

// Named pools of scene objects; each pool keeps its idle objects under the manager's own object.
// Kept across scene loads.
class ObjectPoolManager : public SceneSingleton<ObjectPoolManager> {
  public:
    void Start() override;

    // The pool of that name, created with this template unless it exists.
    GameObjectPool* Create(const std::string& poolName, std::shared_ptr<const PoolTemplate> createObj,
                           int capacity);
    engine::GameObject* Get(const std::string& poolName);
    GameObjectPool* GetPool(const std::string& poolName);
    void Put(const std::string& poolName, engine::GameObject* obj);
    void SetPoolCapacity(const std::string& poolName, int capacity);
    void Clear(const std::string& poolName);
    void ClearAll();

  private:
    // The named pool, or null with the error logged.
    GameObjectPool* Known(const std::string& poolName);

    std::map<std::string, std::unique_ptr<GameObjectPool>> _objectPoolDict;
};
