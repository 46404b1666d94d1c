#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

// Base of GameObject and Component: the destroyed mark and the control block that handles observe.
// The block is made when the first handle (or other observer) asks for it: most objects of a big
// scene (map markers, pooled parts) are never observed, and this spares each an allocation.
class Object {
  public:
    Object() = default;
    virtual ~Object() {
        if (mControl) mControl->object = nullptr;
    }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return mDestroyed; }
    const std::shared_ptr<detail::ObjectControl>& Control() const {
        if (!mControl) {
            mControl = std::make_shared<detail::ObjectControl>();
            if (!mDestroyed) mControl->object = const_cast<Object*>(this);
        }
        return mControl;
    }

  protected:
    void MarkDestroyed() {
        mDestroyed = true;
        if (mControl) mControl->object = nullptr;
    }

  private:
    mutable std::shared_ptr<detail::ObjectControl> mControl;
    bool mDestroyed = false;
};

template <typename T>
Handle<T>::Handle(T* object) {
    if (!object || object->IsDestroyed()) return;
    mControl = object->Control();
    mCached = object;
}

}  // namespace engine
