/*
 * Checks how a camera placed in the scene turns world positions into canvas positions and back,
 * and how a flipped, turned sprite is drawn through it.
 */
#include "engine/ui/Camera.h"

#include "UiTestBase.h"
#include "engine/ui/SpriteRenderer.h"

using namespace engine;

namespace {

class CameraTest : public UiTestBase {};

TEST_F(CameraTest, MapsTheWorldToTheCanvasAndBack) {
    GameObject* eye = World::Instance().GetActiveScene().CreateObject("Camera");
    eye->GetTransform().localPosition = {10, 5, -10};
    auto* camera = eye->AddComponent<Camera>();
    camera->orthographicSize = 9.6f;  // 100 canvas units per world unit
    ASSERT_EQ(Camera::Main(), camera);
    // The point lies (2, -1) from the eye and canvas y grows downwards, which gives 540 + 200 =
    // 740 and 960 + 100 = 1060.
    const Vector2 p = camera->WorldToCanvas({12, 4, 0});
    EXPECT_NEAR(p.x, 740, 1e-3f);
    EXPECT_NEAR(p.y, 1060, 1e-3f);
    const Vector3 back = camera->CanvasToWorld(p);
    EXPECT_NEAR(back.x, 12, 1e-4f);
    EXPECT_NEAR(back.y, 4, 1e-4f);
}

TEST_F(CameraTest, FlippedAndTurnedSpritesKeepTheirCorners) {
    World::Instance().GetActiveScene().CreateObject("Camera")->AddComponent<Camera>()->orthographicSize =
        9.6f;
    GameObject* o = World::Instance().GetActiveScene().CreateObject("Leaf");
    o->GetTransform().localRotation = 90;
    auto* sprite = o->AddComponent<SpriteRenderer>();
    sprite->size = {2, 1};
    sprite->flipX = true;
    Step();
    const DrawCommand* c = Command("Leaf");
    ASSERT_NE(c, nullptr);
    // The quarter turn swaps the sides: 2 x 1 world units cover 100 x 200 canvas units.
    ExpectRect(c->Bounds(), {490, 860, 100, 200});
    // The flip lives in the uv, which starts at 1 and runs back by 1.
    ExpectRect(c->uv, {1, 0, -1, 1});
}

}  // namespace
