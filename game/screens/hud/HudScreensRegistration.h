#pragma once

namespace engine {
class Scene;
}

// Registers the heads-up layer of the main screen (its bars, feature buttons and red dots) with the
// template registry, and its template as a part of the main scene, over the farm.
class HudScreensRegistration {
  public:
    static constexpr const char* kMainHud = "UI/Main/MainHud.prefab";
    // The farm template's tree, over which the tree-hole counter is pinned.
    static constexpr const char* kFarmTree = "World/Tree";

    static void Register();
    // Instantiates the heads-up layer and binds its farm points: the tree the tree-hole counter is
    // pinned over, the nests the new eggs fly from and the statue the shards fly to.
    static void BuildMainHud(engine::Scene& scene);
};
