/*
 * Supplies a component's defaults: Dispose only sets the flag, and the update and destroy hooks do
 * nothing until overridden.
 */
#include "combat_framework/Component.h"

namespace Vorn::Combat {

void Component::Dispose() {
    IsDisposed = true;
}

void Component::Setup(std::any initData) {
    InitData = std::move(initData);
}

void Component::Update(float /*dt*/) {}

void Component::OnDestroy() {}

}  // namespace Vorn::Combat
