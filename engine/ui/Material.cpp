/*
 * Reads shader properties by name, using find so that asking for an unset one adds no entry.
 */
#include "engine/ui/Material.h"

namespace engine {

float Material::GetFloat(const std::string& name) const {
    auto it = mFloats.find(name);
    return it == mFloats.end() ? 0.0f : it->second;
}

Color Material::GetColor(const std::string& name) const {
    auto it = mColors.find(name);
    return it == mColors.end() ? Color{} : it->second;
}

}  // namespace engine
