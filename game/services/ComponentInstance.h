#pragma once

// The single instance of a start-scene manager: set when it wakes, cleared when it is destroyed.
template <typename T>
class ComponentInstance {
  public:
    static T* Instance() { return sInstance; }

  protected:
    void RegisterInstance(T* self) { sInstance = self; }
    void UnregisterInstance(T* self) {
        if (sInstance == self) sInstance = nullptr;
    }

  private:
    static inline T* sInstance = nullptr;
};
