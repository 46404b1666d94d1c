#include "engine/backend/headless/HeadlessBackend.h"

int main() {
    engine::HeadlessBackend backend;
    return engine::RunFrames(backend, 1);
}
