#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

// Base of GameObject and Component: a name and the control block that handles observe.
class Object {
public:
    Object() : mControl(std::make_shared<detail::ObjectControl>()) { mControl->object = this; }
    virtual ~Object() { mControl->object = nullptr; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return mControl->object == nullptr; }
    const std::shared_ptr<detail::ObjectControl>& Control() const { return mControl; }

protected:
    void MarkDestroyed() { mControl->object = nullptr; }

private:
    std::shared_ptr<detail::ObjectControl> mControl;
};

template <typename T>
Handle<T>::Handle(T* object) {
    if (!object || object->IsDestroyed()) return;
    mControl = object->Control();
    mCached = object;
}

}  // namespace engine
