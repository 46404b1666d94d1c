#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// What a pool makes its objects from: a named maker of new instances at the top level of the
// current scene. Pools tell templates apart by identity.
struct PoolTemplate {
    std::string name;
    std::function<engine::GameObject*()> create;
};

// Idle scene objects made from one template, oldest first, kept (inactive) under a parent.
class GameObjectPool final {
  public:
    // A negative capacity is refused (logged) and taken as 0.
    GameObjectPool(std::shared_ptr<const PoolTemplate> createObj, engine::GameObject* parent, int capacity);

    // The oldest idle object, activated; a new instance when none is idle.
    engine::GameObject* Get();
    // Keeps the object idle, or destroys it when the pool is full; without a parent nothing happens.
    // An object that is already idle here is left as it is.
    void Put(engine::GameObject* item);
    int Count();
    // Refuses (logged) a negative capacity; destroys the newest idle objects beyond it.
    void SetCapacity(int capacity);
    void Clear();
    const std::shared_ptr<const PoolTemplate>& Template() const { return _createObject; }

  private:
    void DropDestroyed();

    std::vector<engine::Handle<engine::GameObject>> _objects;
    int _capacity = 0;
    std::shared_ptr<const PoolTemplate> _createObject;
    engine::Handle<engine::GameObject> _parent;
};
