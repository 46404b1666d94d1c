/*
 * Keeps named builders in a table created on first use, so registration can happen during static
 * initialisation, and runs each on the given scene.
 */
#include "framework/MainSceneParts.h"

#include "engine/core/OrderedMap.h"

namespace {

engine::OrderedMap<std::string, MainSceneParts::Builder>& Parts() {
    static engine::OrderedMap<std::string, MainSceneParts::Builder> parts;
    return parts;
}

}  // namespace

void MainSceneParts::Register(const std::string& name, Builder builder) {
    Parts()[name] = std::move(builder);
}

void MainSceneParts::BuildAll(engine::Scene& scene) {
    for (const auto& [name, build] : Parts()) build(scene);
}
