/*
 * Gives each UI test a screen canvas and the means to check a frame. A test places objects under
 * mCanvas, steps, then finds draw commands by their source path and compares rectangles.
 */
#pragma once
#include <string>

#include "engine/core/DrawList.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

// A canvas in the active scene and helpers to place UI objects and read the frame's draw list.
class UiTestBase : public testing_support::EngineTest {
  protected:
    // A derived SetUp calls this first, because mCanvas is null until it has run.
    void SetUp() override {
        EngineTest::SetUp();
        mCanvas = engine::World::Instance().GetActiveScene().CreateObject("Canvas");
        mCanvas->AddComponent<engine::Canvas>();
    }

    // A child anchored at its parent's centre, pivot centred.
    engine::GameObject* Place(engine::GameObject* parent, const std::string& name, engine::Vector2 pos,
                              engine::Vector2 size) {
        engine::GameObject* o = engine::CreateUiObject(parent, name);
        auto* rt = engine::RectTransform::Of(o);
        rt->sizeDelta = size;
        rt->SetAnchoredPosition(pos);
        return o;
    }

    // Gives the first match, or null when nothing with that source was drawn. The pointer leads
    // into the draw list, so look it up again after another Step.
    const engine::DrawCommand* Command(const std::string& source) const {
        for (const auto& c : engine::DrawList::Instance().Commands())
            if (c.source == source) return &c;
        return nullptr;
    }

    std::vector<std::string> DrawnSources() const {
        std::vector<std::string> out;
        for (const auto& c : engine::DrawList::Instance().Commands()) out.push_back(c.source);
        return out;
    }

    engine::GameObject* mCanvas = nullptr;
};

// The tolerance absorbs float rounding from layout and scaling; inline lets several test files
// include this definition.
inline void ExpectRect(const engine::RectF& actual, const engine::RectF& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.w, expected.w, 1e-3f);
    EXPECT_NEAR(actual.h, expected.h, 1e-3f);
}
