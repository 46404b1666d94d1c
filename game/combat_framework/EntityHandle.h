#pragma once
#include <memory>

namespace Vorn::Combat {

class Entity;

// A scene object's weak reference to an entity: reads null once the battle has freed the entity.
// A disposed entity that is not yet freed stays readable, like every other reference.
template <typename T>
class EntityHandle {
  public:
    EntityHandle() = default;
    EntityHandle(T* entity) : mSlot(entity ? entity->WeakSlot() : nullptr), mCached(entity) {}

    T* Get() const { return mSlot && *mSlot ? mCached : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

  private:
    std::shared_ptr<Entity*> mSlot;
    T* mCached = nullptr;
};

}  // namespace Vorn::Combat
