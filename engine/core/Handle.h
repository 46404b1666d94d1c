#pragma once
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every handle to it; cleared the moment the object is destroyed.
struct ObjectControl {
    Object* object = nullptr;
};
}  // namespace detail

// Weak reference to a GameObject or Component: reads null as soon as the object is destroyed,
// even before its memory is freed at the end of the frame.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object);  // defined in Object.h
    template <typename U>
    Handle(const Handle<U>& other) : mControl(other.Control()), mCached(other.Get()) {}

    T* Get() const { return mControl && mControl->object ? mCached : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    const std::shared_ptr<detail::ObjectControl>& Control() const { return mControl; }

private:
    std::shared_ptr<detail::ObjectControl> mControl;
    T* mCached = nullptr;
};

}  // namespace engine
