/*
 * Checks a skeleton drawn as part of the canvas: its place among sibling images, the position of
 * each attachment, and the effect of scale, mirroring, group alpha, masks and templates. The
 * fixture centres the graphic on (540, 960), where one skeleton unit is one canvas unit at scale
 * 1. Each test sets its state, runs a frame so that the animation and the drawing use it, and then
 * reads the commands named object:slot.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "UiTestBase.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Template.h"

using namespace engine;

namespace {

// Three slots on two bones; the head and the body share one sprite file through their regions.
const char* kUiSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 50},
            {"name": "arm", "parent": "body", "x": 100, "rotation": 90}],
  "slots": [{"name": "shenti", "bone": "body", "attachment": "shenti_1"},
            {"name": "dao1", "bone": "arm", "attachment": "dao1_1"},
            {"name": "tou", "bone": "body", "attachment": "tou_1"}],
  "regions": {"shenti_1": {"sprite": "Mantis/Body.png", "x": 10, "width": 200, "height": 100},
              "dao1_1": {"sprite": "Mantis/Claw.png", "width": 50, "height": 20, "pivotX": 0},
              "tou_1": {"sprite": "Mantis/Body.png", "y": 60, "width": 40, "height": 40,
                        "scaleX": 0.5, "scaleY": 0.5}},
  "animations": [{"name": "lift", "duration": 1,
                  "bones": {"body": {"translate": [{"time": 0, "y": 0}, {"time": 1, "y": 100}]}}}]})";

class SkeletonGraphicTest : public UiTestBase {
  protected:
    // A skeleton graphic centred on the canvas (540, 960), between two images.
    GameObject* Mantis(GameObject* parent) {
        GameObject* o = Place(parent, "Mantis", {0, 0}, {300, 300});
        // Kept in a member because the helper returns the object and some tests need to start
        // animations or change slots. A second call would replace it.
        mAnimation = o->AddComponent<SkeletonAnimation>(SkeletonData::Parse(kUiSkeleton));
        o->AddComponent<SkeletonGraphic>();
        return o;
    }
    // Within this class the plain name Image means this method, so the component type has to be
    // written with its namespace.
    void Image(GameObject* parent, const std::string& name) {
        Place(parent, name, {0, 0}, {10, 10})->AddComponent<engine::Image>();
    }
    SkeletonAnimation* mAnimation = nullptr;
};

TEST_F(SkeletonGraphicTest, AttachmentsDrawInSlotOrderAtTheGraphicsPlaceAmongItsSiblings) {
    Image(mCanvas, "Back");
    Mantis(mCanvas);
    Image(mCanvas, "Front");
    Step();
    // The whole list is compared so that the three slots are shown to sit together between the
    // images, as one sibling. Stopping here on a mismatch also protects the lookups below from a
    // null command.
    ASSERT_EQ(DrawnSources(),
              (std::vector<std::string>{"Canvas/Back", "Canvas/Mantis:shenti", "Canvas/Mantis:dao1",
                                        "Canvas/Mantis:tou", "Canvas/Front"}));
    const DrawCommand* body = Command("Canvas/Mantis:shenti");
    EXPECT_EQ(body->spriteKey, "Mantis/Body.png");
    // Body bone 50 up, region 10 to the right, 200 x 100 centred there (canvas y grows down).
    ExpectRect(body->Bounds(), {450, 860, 200, 100});
    // The arm bone (100, 50) is turned 90 degrees: the claw's left edge (pivot x 0) sits on it.
    ExpectRect(Command("Canvas/Mantis:dao1")->Bounds(), {630, 860, 20, 50});
    // 60 above the body bone, 40 x 40 at half scale.
    const DrawCommand* head = Command("Canvas/Mantis:tou");
    EXPECT_EQ(head->spriteKey, "Mantis/Body.png");
    ExpectRect(head->Bounds(), {530, 840, 20, 20});
}

TEST_F(SkeletonGraphicTest, ScaleAnimationAndHiddenSlotsShow) {
    GameObject* mantis = Mantis(mCanvas);
    // The scale applies to offsets as well as to sizes, so the skeleton grows around the graphic's
    // own position.
    mantis->GetComponent<SkeletonGraphic>()->scale = 2;
    mAnimation->GetState().SetAnimation(0, "lift", true);
    ASSERT_TRUE(mAnimation->GetSkeleton().SetAttachment("dao1", ""));
    // One frame of 0.5 takes the lift halfway, adding 50 to the bone's own 50. At scale 2 the
    // body's centre is (540 + 20, 960 - 200) = (560, 760), and 400 x 200 around it starts at (360,
    // 660).
    Step(1, 0.5f);
    EXPECT_EQ(DrawnSources(), (std::vector<std::string>{"Canvas/Mantis:shenti", "Canvas/Mantis:tou"}));
    // Body bone at 50 + 50 skeleton units, twice as large on the canvas.
    ExpectRect(Command("Canvas/Mantis:shenti")->Bounds(), {360, 660, 400, 200});
}

TEST_F(SkeletonGraphicTest, ANegativeXScaleMirrorsTheSkeleton) {
    Mantis(mCanvas)->GetTransform().localScale = {-1, 1, 0};
    Step();
    // The arm bone moves from x 640 to 440, so the 20 wide claw starts at 430. The body's offset
    // of 10 turns too: its centre goes from 550 to 530, which also gives a left edge of 430.
    ExpectRect(Command("Canvas/Mantis:dao1")->Bounds(), {430, 860, 20, 50});
    ExpectRect(Command("Canvas/Mantis:shenti")->Bounds(), {430, 860, 200, 100});
    const DrawCommand* body = Command("Canvas/Mantis:shenti");
    EXPECT_GT(body->corners[0].x, body->corners[1].x);
}

TEST_F(SkeletonGraphicTest, ColourIsFadedByCanvasGroupsAndQuadsAreClippedByMasks) {
    GameObject* panel = Place(mCanvas, "Panel", {0, 0}, {200, 200});
    panel->AddComponent<CanvasGroup>()->alpha = 0.5f;
    panel->AddComponent<Mask>();
    // The group's alpha multiplies the graphic's own: 0.8 x 0.5 = 0.4, with red untouched. Halving
    // a float is exact, so the colours can be compared for equality.
    Mantis(panel)->GetComponent<SkeletonGraphic>()->color = {1, 0, 0, 0.8f};
    Step();
    for (const char* slot : {"shenti", "dao1", "tou"}) {
        const DrawCommand* c = Command(std::string("Canvas/Panel/Mantis:") + slot);
        ASSERT_NE(c, nullptr) << slot;
        EXPECT_EQ(c->color, (Color{1, 0, 0, 0.4f})) << slot;
        EXPECT_TRUE(c->clipped) << slot;
        // The clip is the panel's rectangle, 200 x 200 around the canvas centre. The head covers y
        // 840 to 860, just above that area, and still has a command: the mask is passed on with
        // the quad and does not remove it from the list.
        ExpectRect(c->clip, {440, 860, 200, 200});
    }
}

TEST_F(SkeletonGraphicTest, NothingDrawsWithoutASkeletonOnTheObject) {
    // The graphic has a rectangle but no SkeletonAnimation beside it, so it must add nothing to
    // the list.
    Place(mCanvas, "Empty", {0, 0}, {10, 10})->AddComponent<SkeletonGraphic>();
    Step();
    EXPECT_TRUE(DrawnSources().empty());
}

TEST_F(SkeletonGraphicTest, TemplateBuildsAGraphicPlayingItsStartAnimation) {
    const std::string dir = mDataDir;
    // The keys have no folders, so the files go straight into the data folder. They and the index
    // must be written before the catalogue opens it.
    std::ofstream(dir + "/Mantis.skel.json") << kUiSkeleton;
    std::ofstream(dir + "/MantisView.prefab") << R"({"rect": {"size": [300, 300]}, "components": [
        {"class": "SkeletonAnimation", "skeleton": "Mantis.skel.json", "animationName": "lift", "timeScale": 2},
        {"class": "SkeletonGraphic", "scale": 0.5, "color": [1, 1, 1, 0.5], "raycastTarget": false}]})";
    // Each inner list of pairs becomes an object, and the list of two objects becomes the array of
    // assets.
    nlohmann::json index{{"assets",
                          {{{"key", "Mantis.skel.json"}, {"file", "Mantis.skel.json"}},
                           {{"key", "MantisView.prefab"}, {"file", "MantisView.prefab"}}}}};
    std::ofstream(dir + "/AssetIndex.json") << index.dump();
    AssetCatalogue::Instance().Open(dir);
    const Template::Result r = Template::Instantiate("MantisView.prefab", mCanvas);
    ASSERT_NE(r.root, nullptr);
    EXPECT_TRUE(r.errors.empty());
    const auto* graphic = r.root->GetComponent<SkeletonGraphic>();
    EXPECT_EQ(graphic->scale, 0.5f);
    EXPECT_FALSE(graphic->raycastTarget);
    // The frame of 0.25 counts double through the time scale. With the bone at 100 and scale 0.5,
    // the body's centre is (540 + 5, 960 - 50) = (545, 910), so 100 x 50 starts at (495, 885).
    Step(1, 0.25f);
    // Half a second into the lift (time scale 2): body bone at 100, drawn at half size.
    ExpectRect(Command("Canvas/MantisView:shenti")->Bounds(), {495, 885, 100, 50});
    EXPECT_EQ(Command("Canvas/MantisView:shenti")->color.a, 0.5f);
}

}  // namespace
