#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

// A canvas to put widgets on.
class WidgetTestBase : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        mCanvas = engine::World::Instance().GetActiveScene().CreateObject("Canvas");
        mCanvas->AddComponent<engine::Canvas>();
    }
    // A child anchored at its parent's centre.
    engine::GameObject* Place(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                              engine::Vector2 size = {100, 100}) {
        engine::GameObject* o = engine::CreateUiObject(parent, name);
        auto* rt = engine::RectTransform::Of(o);
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return o;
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

    engine::GameObject* mCanvas = nullptr;
};
