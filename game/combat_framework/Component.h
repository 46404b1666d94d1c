#pragma once
#include <any>

namespace Vorn::Combat {

class Entity;

// Per-frame behaviour and services of an entity. The master entity owns every component of its
// battle; the entity's own table and the master's walk refer to it.
class Component {
  public:
    virtual ~Component() = default;

    class Entity* Entity = nullptr;
    bool IsDisposed = false;
    std::any InitData;

    virtual void Dispose();
    virtual bool GetEnable() const { return mEnable; }
    virtual void SetEnable(bool value) { mEnable = value; }
    bool Disable() const { return !GetEnable(); }
    virtual void Setup(std::any initData);
    virtual void Update(float dt);
    virtual void OnDestroy();

  private:
    bool mEnable = true;
};

}  // namespace Vorn::Combat
