#pragma once
#include <string>

namespace engine {
class Scene;
}

// The game's scenes: the start scene with the long-lived managers and the interface root, and the main,
// battle and duel scenes (still empty). Registering them first has each subsystem register its own
// components and scenes.
class GameScenes {
  public:
    // The interface root with the dialog layer, the loading screen and the overlays.
    static const char* const kUiRoot;

    static void Register();
    // Opens the asset index, registers the scenes and loads the first one (the start scene when empty), then
    // runs the load-time hook. False when no scene has that name.
    static bool Launch(const std::string& firstScene);
    static void BuildStartScene(engine::Scene& scene);
    // The long-lived managers and the interface root of the start scene, kept across scene loads
    // (the demonstration scenes build them too).
    static void BuildKeptManagers(engine::Scene& scene);
    // Adds, kept across scene loads, the player that follows the tutorial (see GuideFollower),
    // reading each step for readDelay seconds; with a shot folder it saves each group's first step
    // there.
    static void FollowGuide(float readDelay, const std::string& shotFolder);
    // Why the tutorial walk is not over; empty when it is or when nobody follows the tutorial.
    static std::string GuideWalkLeft();
};
