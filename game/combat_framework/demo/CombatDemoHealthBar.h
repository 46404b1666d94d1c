#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vorn::Combat {

class UnitViewBase;

// A unit's health bar on a world-space canvas above its model, fed from the view's display mirrors.
class CombatDemoHealthBar : public engine::Component {
  public:
    engine::Handle<UnitViewBase> mView;
    engine::Handle<engine::RectTransform> mFill;

    static CombatDemoHealthBar* Attach(UnitViewBase& view, bool isSelf);
    // A child UI object filling its parent's rectangle.
    static engine::GameObject* Stretched(engine::GameObject* parent, const char* name);
    void Update() override;
};

}  // namespace Vorn::Combat
