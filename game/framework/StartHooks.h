#pragma once
#include <functional>
#include <optional>
#include <string>

namespace engine {
class Scene;
}

// The steps of the start sequence that a demonstration scene, which skips the start scene, takes
// over; the start-up fills them in when it registers the scenes. Each does nothing while unset.
struct StartHooks {
    static StartHooks& Instance();

    // Adds the managers kept across scene loads, with the interface root, to the scene.
    std::function<void(engine::Scene&)> buildKeptManagers;
    // Loads the design tables: the error text when one cannot be read, none when all loaded.
    std::function<std::optional<std::string>()> loadStaticData;

    void BuildKeptManagers(engine::Scene& scene) const;
    std::optional<std::string> LoadStaticData() const;
};
