/*
 * Recycles scene objects through a first-in, first-out list of handles. Put deactivates an object
 * and parks it under the pool's parent; Get takes the oldest one back out or makes a new one.
 * Objects can be destroyed elsewhere while idle, so the operations that count or hand out entries
 * first drop dead handles. The capacity limits idle objects only, never how many Get creates.
 */
#include "framework/GameObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

bool RefuseNegative(int capacity) {
    if (capacity >= 0) return false;
    engine::Log::Error("对象池容量不能为负数：" + std::to_string(capacity));
    return true;
}

}  // namespace

GameObjectPool::GameObjectPool(std::shared_ptr<const PoolTemplate> createObj, engine::GameObject* parent,
                               int capacity)
    : _capacity(RefuseNegative(capacity) ? 0 : capacity),
      _createObject(std::move(createObj)),
      _parent(parent) {}

engine::GameObject* GameObjectPool::Get() {
    DropDestroyed();
    if (_objects.empty()) return _createObject && _createObject->create ? _createObject->create() : nullptr;
    engine::GameObject* item = _objects.front().Get();
    _objects.erase(_objects.begin());
    // The object is still under the pool's parent here; placing it elsewhere is up to the caller.
    item->SetActive(true);
    return item;
}

void GameObjectPool::Put(engine::GameObject* item) {
    if (!_parent || !item) return;
    DropDestroyed();
    // This test must precede the capacity check, or putting an idle object into a full pool again
    // would destroy it while the list still holds it.
    if (std::any_of(_objects.begin(), _objects.end(), [item](const auto& h) { return h.Get() == item; }))
        return;
    if (static_cast<int>(_objects.size()) >= _capacity) {
        engine::World::Instance().Destroy(item);
        return;
    }
    _objects.emplace_back(item);
    item->SetActive(false);
    item->SetParent(_parent.Get());
}

int GameObjectPool::Count() {
    DropDestroyed();
    return static_cast<int>(_objects.size());
}

void GameObjectPool::SetCapacity(int capacity) {
    if (RefuseNegative(capacity)) return;
    _capacity = capacity;
    DropDestroyed();
    // With A, B and C idle, oldest first, a capacity of 1 destroys C, then B, and keeps A.
    while (static_cast<int>(_objects.size()) > _capacity) {
        engine::World::Instance().Destroy(_objects.back().Get());
        _objects.pop_back();
    }
}

void GameObjectPool::Clear() {
    for (auto& h : _objects)
        if (h) engine::World::Instance().Destroy(h.Get());
    _objects.clear();
}

void GameObjectPool::DropDestroyed() {
    std::erase_if(_objects, [](const auto& h) { return !h; });
}
