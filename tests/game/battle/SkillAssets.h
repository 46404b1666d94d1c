#pragma once
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "framework/ResourceManager.h"
#include "skill_assets/SkillDataObject.h"

// Puts skill assets into the resource cache as the battle opening's preload would.
class SkillAssets {
  public:
    SkillAssets() {
        mManager = engine::World::Instance()
                       .GetActiveScene()
                       .CreateObject("Resources")
                       ->AddComponent<ResourceManager>();
    }
    // Caches the text as the asset of the skill id.
    void Put(const std::string& id, const std::string& json) {
        mManager->SaveResourceItem("Assets/Game/" + Vorn::Combat::SkillDataObject::AssetPath(id),
                                   std::make_shared<const std::string>(json));
    }

  private:
    ResourceManager* mManager;
};
