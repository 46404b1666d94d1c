#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "combat_framework/Entity.h"

namespace Vorn::Combat {

// Root of a battle's entity tree. Owns every entity and component created while it exists and
// frees them all when it is destroyed; its walk drives every component once per frame.
class MasterEntity final : public Entity {
  public:
    static inline MasterEntity* Instance = nullptr;

    // Every entity created under this master, by concrete type, in creation order.
    std::unordered_map<std::type_index, std::vector<std::unique_ptr<Entity>>> Entities;
    // Every component added while this master existed, in order of addition; disposed ones are
    // dropped by the next walk.
    std::vector<Component*> AllComponents;

    static MasterEntity* Create();
    static void Destroy();
    static void Init() {}
    // Entities of the current battle not yet disposed (the master not counted).
    static int LiveEntityCount();

    void Update(float dt) override;
    void FixedUpdate(float dt);

    void Keep(std::unique_ptr<Entity> entity);
    Component* Keep(std::unique_ptr<Component> component);

  private:
    void Walk(float dt, bool onlyEnabled);

    std::vector<std::unique_ptr<Component>> mOwnedComponents;
};

}  // namespace Vorn::Combat
