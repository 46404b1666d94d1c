#pragma once
#include <string>

#include "engine/ui/UiTestBase.h"

// The UI test canvas, with a filler and a reader of local positions.
class WidgetTestBase : public UiTestBase {
  protected:
    using UiTestBase::Place;
    // A 100 x 100 child anchored at its parent's centre.
    engine::GameObject* Place(engine::GameObject* parent, const std::string& name, engine::Vector2 pos) {
        return Place(parent, name, pos, {100, 100});
    }
    // A child that fills its parent.
    engine::GameObject* Fill(engine::GameObject* parent, const std::string& name) {
        engine::GameObject* o = engine::CreateUiObject(parent, name);
        auto* rt = engine::RectTransform::Of(o);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->sizeDelta = {0, 0};
        return o;
    }
    static engine::Vector2 Local(engine::GameObject* o) {
        return {o->GetTransform().localPosition.x, o->GetTransform().localPosition.y};
    }
};
