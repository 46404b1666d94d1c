#pragma once
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "combat_framework/Component.h"
#include "engine/core/Task.h"

namespace Vorn::Combat {

// Everything of a battle with a lifetime of its own. Entities form one tree under the master
// entity, which owns every entity of its battle until it is destroyed: tree links and other
// references are plain pointers, and a destroyed entity stays readable (IsDisposed) until then.
class Entity {
  public:
    // One timer of an entity.
    struct SchedulerItem {
        float mIntervalTime = 0;
        float mTime = 0;
        int32_t mLoopTimes = 0;  // 0 runs once more; negative for ever; N > 0 runs N more + 1
        std::function<void()> mAction;
    };

    // Timer ids of all entities; the first id handed out is 2. Apart from CustomBehaviour's.
    static inline int64_t UniqueID = 1;
    static inline bool EnableLog = false;

    virtual ~Entity() { *mWeakSlot = nullptr; }
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    int64_t Id = 0;
    std::string Name;
    Entity* Parent = nullptr;
    std::vector<Entity*> Children;
    bool IsDisposed = false;
    std::vector<std::pair<std::type_index, Component*>> Components;
    std::any InitData;
    std::map<int64_t, std::shared_ptr<SchedulerItem>> mSchedulerList;

    virtual void Dispose();
    virtual void Awake(std::any initData);
    virtual void OnDestroy();
    virtual void OnSetParent(Entity* parent);
    virtual void Update(float dt);

    // Creation under the master entity or a parent. The by-name forms make a class registered in
    // TypeRegistry<Entity>; an unknown name logs an error and makes nothing.
    static Entity* Create(std::string_view type, std::any initData = {});
    static Entity* CreateWithParent(std::string_view type, Entity* parent, std::any initData = {});
    template <typename T>
    static T* Create(std::any initData = {});
    template <typename T>
    static T* CreateWithParent(Entity* parent, std::any initData = {});
    template <typename T>
    T* CreateChild(std::any initData = {}) {
        return CreateWithParent<T>(this, std::move(initData));
    }

    static void Destroy(Entity* entity);
    // Shared with EntityHandle; cleared when the entity is freed.
    const std::shared_ptr<Entity*>& WeakSlot() const { return mWeakSlot; }
    static bool IsVaild(const Entity* entity) { return entity && !entity->IsDisposed; }

    void AddChild(Entity* child);
    void RemoveChild(Entity* child);
    void SetParent(Entity* parent);
    template <typename T>
    T* GetParent() const {
        return dynamic_cast<T*>(Parent);
    }

    template <typename T>
    T* AddComponent(std::any initData = {}) {
        return static_cast<T*>(AttachComponent(typeid(T), std::make_unique<T>(), std::move(initData)));
    }
    // Adds a component of a type chosen at run time, entered under that type.
    Component* AddComponent(std::type_index type, std::unique_ptr<Component> component,
                            std::any initData = {}) {
        return AttachComponent(type, std::move(component), std::move(initData));
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& [type, component] : Components) {
            if (auto* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }
    template <typename T>
    void RemoveComponent() {
        RemoveComponent(typeid(T));
    }
    void RemoveComponent(std::type_index type);

    int64_t StartScheduler(std::function<void()> callback, float intervalTime, int32_t loopTimes);
    int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime);
    void RemoveScheduler(int64_t id);
    void RemoveAllScheduler();

    // Completes with true after `time` seconds of this entity's timer passes. The completion lives
    // on the timer: when the entity goes, the waiting code is dropped, never resumed.
    engine::Task<bool> WaitAsync(float time);
    engine::Task<bool> WaitAsync(int64_t time) { return WaitAsync(static_cast<float>(time)); }

  private:
    // Set while Destroy runs, so a destroy reached again from inside it does nothing.
    bool mIsBeingDestroyed = false;

    static Entity* Adopt(std::unique_ptr<Entity> entity, Entity* parent, std::any initData);
    Component* AttachComponent(std::type_index type, std::unique_ptr<Component> component, std::any initData);

    std::vector<std::pair<int64_t, std::shared_ptr<SchedulerItem>>> mSnapshot;
    std::shared_ptr<Entity*> mWeakSlot = std::make_shared<Entity*>(this);
};

template <typename T>
T* Entity::Create(std::any initData) {
    return CreateWithParent<T>(nullptr, std::move(initData));
}

// A null parent means the master entity.
template <typename T>
T* Entity::CreateWithParent(Entity* parent, std::any initData) {
    return static_cast<T*>(Adopt(std::make_unique<T>(), parent, std::move(initData)));
}

}  // namespace Vorn::Combat
