#include "engine/core/Input.h"

namespace engine {

Input& Input::Instance() {
    static Input input;
    return input;
}

}  // namespace engine
