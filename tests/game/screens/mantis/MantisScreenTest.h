#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Template.h"
#include "framework/ResourceManager.h"
#include "screens/mantis/MantisScreensRegistration.h"
#include "support/EngineTest.h"
#include "support/ShippedTables.h"

// The shipped catalogue and tables, the mantis screens' components, the sprite loader and a canvas.
class MantisScreenTest : public testing_support::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(engine::AssetCatalogue::Instance().Open(MANTIS_ASSET_DIR));
        testing_support::UseShippedTables();
        MantisScreensRegistration::Register();
        engine::Scene& scene = engine::World::Instance().GetActiveScene();
        scene.CreateObject("Resources")->AddComponent<ResourceManager>();
        mCanvas = scene.CreateObject("Canvas");
        mCanvas->AddComponent<engine::Canvas>();
    }

    // The T on the root of the shipped template instantiated on the canvas; null (and a failure)
    // when the template does not build cleanly.
    template <typename T>
    T* Instantiate(const std::string& key) {
        const engine::Template::Result r = engine::Template::Instantiate(key, mCanvas);
        EXPECT_TRUE(r.root) << key;
        EXPECT_TRUE(r.errors.empty()) << key;
        return r.root ? r.root->GetComponent<T>() : nullptr;
    }

    engine::GameObject* mCanvas = nullptr;
};
