/*
 * Builds the shared input queue on first use; a reset overwrites it in place.
 */
#include "engine/core/Input.h"

#include "engine/core/Resettable.h"

namespace engine {

Input& Input::Instance() {
    static Input* input = [] {
        auto* i = new Input();
        RegisterReset([i] { *i = Input{}; });
        return i;
    }();
    return *input;
}

}  // namespace engine
