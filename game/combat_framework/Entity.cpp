/*
 * Implements the battle's entity tree: creation, teardown, components and timers. Creation funnels
 * into Adopt, which hands ownership to the master entity before linking and waking the new one, so
 * MasterEntity::Instance must be set first. Destroy runs OnDestroy and then Dispose, which takes
 * down the children, the parent link, the components and the timers in that order. Timers advance
 * only through Update and the time step it is given.
 */
#include "combat_framework/Entity.h"

#include <algorithm>
#include <exception>
#include <string>

#include "combat_framework/MasterEntity.h"
#include "combat_framework/TypeRegistry.h"
#include "combat_framework/UpdateComponent.h"
#include "engine/core/Resettable.h"
#include "framework/IdGenerater.h"
#include "framework/Log.h"

namespace Vorn::Combat {

namespace {

// Logs whatever a step throws, so a failing OnDestroy does not keep Dispose from running and a
// failing timer does not stop the timers after it.
template <typename F>
void RunLogged(F&& step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::Error(e);
    } catch (...) {
        Log::Error("unknown exception");
    }
}

}  // namespace

Entity* Entity::Create(std::string_view type, std::any initData) {
    return CreateWithParent(type, nullptr, std::move(initData));
}

Entity* Entity::CreateWithParent(std::string_view type, Entity* parent, std::any initData) {
    std::unique_ptr<Entity> entity = TypeRegistry<Entity>::Make(type);
    if (!entity) {
        Log::Error("unknown entity class " + std::string(type));
        return nullptr;
    }
    return Adopt(std::move(entity), parent, std::move(initData));
}

Entity* Entity::Adopt(std::unique_ptr<Entity> owned, Entity* parent, std::any initData) {
    MasterEntity* master = MasterEntity::Instance;
    Entity* entity = owned.get();
    entity->Id = IdGenerater::GenerateId();
    master->Keep(std::move(owned));
    entity->AddComponent<UpdateComponent>();
    (parent ? parent : master)->AddChild(entity);
    // Awake comes last so that an override can already use the Id, the parent and the
    // UpdateComponent. If it throws, the entity stays in the tree, owned by the master.
    entity->Awake(std::move(initData));
    return entity;
}

void Entity::Destroy(Entity* entity) {
    if (!entity || entity->IsDisposed || entity->mIsBeingDestroyed) return;
    // Never cleared again, so teardown runs once. IsDisposed is set only at the end of Dispose, so
    // IsVaild still holds during OnDestroy.
    entity->mIsBeingDestroyed = true;
    RunLogged([entity] { entity->OnDestroy(); });
    RunLogged([entity] { entity->Dispose(); });
}

void Entity::Dispose() {
    // Newest child first; each child's teardown takes it out of the list.
    while (!Children.empty()) {
        Entity* child = Children.back();
        Destroy(child);
        // Destroy returns early for a child whose own teardown is already under way, for example
        // when that child's OnDestroy destroyed this parent. The child is then still last in the
        // list and must be dropped here, or the loop would not end.
        if (!Children.empty() && Children.back() == child) Children.pop_back();
    }
    if (Parent) Parent->RemoveChild(this);
    for (auto& [type, component] : Components) {
        component->OnDestroy();
        component->IsDisposed = true;
    }
    Components.clear();
    // Dropping the timers drops any wait's completion, which frees the code waiting on it.
    mSchedulerList.clear();
    IsDisposed = true;
}

void Entity::Awake(std::any initData) {
    InitData = std::move(initData);
}

void Entity::OnDestroy() {}

void Entity::OnSetParent(Entity* /*parent*/) {}

void Entity::AddChild(Entity* child) {
    Children.push_back(child);
    child->Parent = this;
    child->OnSetParent(this);
}

void Entity::RemoveChild(Entity* child) {
    auto it = std::find(Children.begin(), Children.end(), child);
    if (it != Children.end()) Children.erase(it);
    // Parent becomes the master, but the child is not entered in the master's Children, so Parent
    // alone does not prove membership in a list.
    child->Parent = MasterEntity::Instance;
    child->OnSetParent(MasterEntity::Instance);
}

void Entity::SetParent(Entity* parent) {
    // A move calls OnSetParent twice: with the master from RemoveChild, then with the new parent.
    if (Parent) Parent->RemoveChild(this);
    if (parent) parent->AddChild(this);
}

Component* Entity::AttachComponent(std::type_index type, std::unique_ptr<Component> owned,
                                   std::any initData) {
    // Compares the exact type entered, so a base and a derived component can be present together,
    // whereas GetComponent also matches by base class.
    auto present = [type](const auto& entry) { return entry.first == type; };
    if (std::any_of(Components.begin(), Components.end(), present)) {
        throw std::logic_error(std::string("component already present: ") + type.name());
    }
    Component* component = owned.get();
    // The back pointer and the list entry are in place before Setup, which can therefore reach the
    // entity and find its sibling components.
    component->Entity = this;
    component->SetEnable(true);
    Components.emplace_back(type, component);
    MasterEntity::Instance->Keep(std::move(owned));
    component->Setup(std::move(initData));
    return component;
}

void Entity::RemoveComponent(std::type_index type) {
    auto it = std::find_if(Components.begin(), Components.end(),
                           [type](const auto& entry) { return entry.first == type; });
    if (it == Components.end()) throw std::logic_error(std::string("component not present: ") + type.name());
    Component* component = it->second;
    component->OnDestroy();
    component->Dispose();
    Components.erase(it);
}

// With loopTimes 2 the callback runs three times: two runs count 2 down to 0, and the third finds
// 0 and removes the timer. A negative count is never lowered, so it never reaches 0.
int64_t Entity::StartScheduler(std::function<void()> callback, float intervalTime, int32_t loopTimes) {
    // The initialiser runs once, at the first timer started, so the reset of UniqueID is
    // registered a single time.
    static const bool resettable = (engine::RegisterReset([] { UniqueID = 1; }), true);
    (void)resettable;
    const int64_t id = ++UniqueID;
    mSchedulerList[id] =
        std::make_shared<SchedulerItem>(SchedulerItem{intervalTime, 0, loopTimes, std::move(callback)});
    return id;
}

int64_t Entity::StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
    return StartScheduler(std::move(callback), intervalTime, 0);
}

void Entity::RemoveScheduler(int64_t id) {
    mSchedulerList.erase(id);
}

void Entity::RemoveAllScheduler() {
    mSchedulerList.clear();
}

// Even a time of 0 does not complete at once; it waits for a later pass of Update.
engine::Task<bool> Entity::WaitAsync(float time) {
    engine::Completion<bool> done;
    engine::Task<bool> task = done.GetTask();
    StartSchedulerOnce([done = std::move(done)]() mutable { done.SetResult(true); }, time);
    return task;
}

// Walks a copy of the table, so timers started by a callback wait for the next pass and timers
// removed by one still run in this pass when due.
void Entity::Update(float dt) {
    if (mSchedulerList.empty()) return;
    std::vector<std::pair<int64_t, std::shared_ptr<SchedulerItem>>> snapshot;
    // Borrows the member's storage to reuse its capacity. An Update nested inside a callback finds
    // mSnapshot empty and builds its own copy.
    snapshot.swap(mSnapshot);
    snapshot.assign(mSchedulerList.begin(), mSchedulerList.end());
    for (auto& [id, item] : snapshot) {
        item->mTime += dt;
        if (item->mTime < item->mIntervalTime) continue;
        if (item->mLoopTimes == 0) {
            // Erased before its callback runs; the snapshot's shared pointer keeps the item alive
            // during the call.
            mSchedulerList.erase(id);
        } else {
            // The overshoot is dropped and a timer runs at most once in a pass: an interval of 0.1
            // with dt 0.25 gives one call, not two.
            item->mTime = 0;
            if (item->mLoopTimes > 0) --item->mLoopTimes;
        }
        if (item->mAction) RunLogged(item->mAction);
    }
    snapshot.clear();
    mSnapshot.swap(snapshot);
}

}  // namespace Vorn::Combat
