/*
 * Base fixture for the combat scene tests: it starts a scene that holds a battle context, writes
 * text assets to disk for the asset catalogue, and places units. SetUp has to run first, because
 * the helpers rely on the scene and the context it prepares. A placed unit is only a view at
 * first; its entity exists once a frame has run, so tests step before they ask for it. The placed
 * views point at one data object held by the fixture, so a change to it reaches all of them.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "combat_framework/BattleContext.h"
#include "combat_framework/CombatFrameworkRegistration.h"
#include "combat_framework/UnitEntity.h"
#include "combat_framework/UnitViewBase.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "skill_assets/combat/UnitDataObject.h"
#include "support/EngineTest.h"

namespace combat_scene_test {

// A battle context on "BattleRoot", the framework's components registered, templates written into
// the test's own asset folder, and units placed as plain views with a capsule.
class SceneTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        CombatFrameworkRegistration::Register();
        mContext = Scene().CreateObject("BattleRoot")->AddComponent<Vorn::Combat::BattleContext>();
    }
    static engine::Scene& Scene() { return engine::World::Instance().GetActiveScene(); }

    void WriteTemplate(const std::string& key, const std::string& text) {
        // The map remembers what was written so far, so the index rebuilt below still lists
        // earlier assets. Writing a key a second time replaces its text and leaves one index
        // entry.
        mAssets[key] = text;
        std::filesystem::create_directories(std::filesystem::path(mDataDir + "/" + key).parent_path());
        std::ofstream(mDataDir + "/" + key) << text;
        nlohmann::json index{{"assets", nlohmann::json::array()}};
        for (const auto& [k, t] : mAssets) index["assets"].push_back({{"key", k}, {"file", k}});
        // The temporary stream closes at the end of this statement, so the index is complete on
        // disk before the catalogue opens the folder.
        std::ofstream(mDataDir + "/AssetIndex.json") << index.dump();
        engine::AssetCatalogue::Instance().Open(mDataDir);
    }

    // A unit standing at x with a capsule of the radius; built at the next frame.
    Vorn::Combat::UnitViewBase* PlaceUnit(Vorn::Combat::GroupType group, float x, float radius = 0.5f) {
        engine::GameObject* object = Scene().CreateObject("unit");
        object->GetTransform().localPosition = {x, 0, 0};
        object->AddComponent<engine::CapsuleCollider>()->radius = radius;
        auto* view = object->AddComponent<Vorn::Combat::UnitViewBase>();
        view->mUnitData = &mAsset;
        view->mGroupType = group;
        return view;
    }
    // Call this after a step; before the view's first frame there is no entity to return.
    static Vorn::Combat::UnitEntity* UnitOf(Vorn::Combat::UnitViewBase* view) {
        return view->mUnitEntity.Get();
    }

    Vorn::Combat::BattleContext* mContext = nullptr;
    Vorn::Combat::UnitDataObject mAsset;
    std::map<std::string, std::string> mAssets;
};

}  // namespace combat_scene_test
