#include "tables/StaticDataInterface.h"

#include "engine/core/Resettable.h"

namespace {
bool& Loaded() {
    static bool* loaded = [] {
        auto* l = new bool(false);
        engine::RegisterReset([l] { *l = false; });
        return l;
    }();
    return *loaded;
}
}  // namespace

void StaticDataInterface::Init() {
    Loaded() = true;
}

bool StaticDataInterface::IsLoaded() {
    return Loaded();
}
