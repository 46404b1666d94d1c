/*
 * Checks what reaches the draw list from sprites and skeletons in the world, and how templates set
 * those renderers up. The fixtures create objects and components, Step runs a frame, and the tests
 * then look up draw commands by source name or compare the order of all world sources. Skeleton
 * sources are named object:slot, so one renderer can give several commands. The template tests
 * first write assets and an index to the data folder and open the catalogue on it, because
 * instantiation loads by key.
 */
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "UiTestBase.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/AssetCatalogue.h"
#include "engine/ui/Camera.h"
#include "engine/ui/ParticleSystem.h"
#include "engine/ui/SkeletonRenderer.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Template.h"

using namespace engine;

namespace {

// The data covers three kinds of slot. shenti starts with an attachment that has a region and can
// switch to shenti_2, which has none; dao1 sits on a turned bone; chibang1 names an attachment but
// starts without one, so it stays undrawn until a test sets it.
const char* kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 50},
            {"name": "arm", "parent": "body", "x": 100, "rotation": 90}],
  "slots": [{"name": "shenti", "bone": "body", "attachment": "shenti_1", "attachments": ["shenti_2"]},
            {"name": "dao1", "bone": "arm", "attachment": "dao1_1"},
            {"name": "chibang1", "bone": "body", "attachments": ["chibang1_0"]}],
  "regions": {"shenti_1": {"sprite": "Mantis/Body.png", "x": 10, "width": 200, "height": 100},
              "dao1_1": {"sprite": "Mantis/Claw.png", "width": 50, "height": 20}}})";

class RendererTest : public UiTestBase {
  protected:
    void SetUp() override {
        UiTestBase::SetUp();
        // 96 canvas units per world unit, the view centred on the origin.
        Scene& scene = World::Instance().GetActiveScene();
        // An orthographic size of 10 is half the visible height, so 20 world units fill the 1920
        // units of the canvas: 1920 / 20 = 96.
        scene.CreateObject("Camera")->AddComponent<Camera>()->orthographicSize = 10;
    }
    GameObject* Object(const std::string& name, Vector3 position = {}) {
        GameObject* o = World::Instance().GetActiveScene().CreateObject(name);
        o->GetTransform().localPosition = position;
        return o;
    }
    SpriteRenderer* Sprite(const std::string& name, Vector3 position = {}, int order = 0) {
        auto* s = Object(name, position)->AddComponent<SpriteRenderer>();
        s->size = {1, 1};
        s->sortingOrder = order;
        return s;
    }
    // Leaves out the canvas's own entry, so the order checks see world renderers alone and can
    // compare whole lists.
    std::vector<std::string> WorldSources() const {
        std::vector<std::string> out;
        for (const std::string& s : DrawnSources())
            if (s != "Canvas") out.push_back(s);
        return out;
    }
};

// A property that was never set still reads as a usable default, and HasFloat tells such a default
// apart from a stored value. Floats and colours are kept apart by kind: storing a float under a
// name does not make HasColor true for it.
TEST_F(RendererTest, MaterialPropertiesReadTheirDefaultsUntilSet) {
    Material m;
    EXPECT_EQ(m.GetFloat(Material::kFadeAmount), 0);
    EXPECT_EQ(m.GetColor(Material::kHitEffectColor), (Color{1, 1, 1, 1}));
    EXPECT_FALSE(m.HasFloat("_InnerOutlineGlow"));
    m.SetFloat("_InnerOutlineGlow", 5);
    m.SetColor("_Tint", {1, 0, 0, 1});
    EXPECT_TRUE(m.HasFloat("_InnerOutlineGlow"));
    EXPECT_EQ(m.GetFloat("_InnerOutlineGlow"), 5);
    EXPECT_EQ(m.GetColor("_Tint"), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(m.HasColor("_InnerOutlineGlow"));
}

TEST_F(RendererTest, EachRendererHasItsOwnMaterialAndItsEffectsReachTheDrawCommand) {
    SpriteRenderer* hurt = Sprite("Hurt");
    SpriteRenderer* calm = Sprite("Calm");
    // The loop takes references, so the values are written into the renderer's own materials; a
    // copy would leave the draw command unchanged. The second sprite is there to show that nothing
    // leaks into its material.
    for (Material& m : hurt->GetMaterials()) {
        m.SetFloat(Material::kFadeAmount, 0.25f);
        m.SetFloat(Material::kHitEffectBlend, 0.375f);
        m.SetColor(Material::kHitEffectColor, {1, 0.5f, 0, 1});
        m.SetFloat(Material::kNegativeAmount, 1);
    }
    Step();
    const DrawCommand* h = Command("Hurt");
    // A missing command comes back as null, so this must stop the test before the fields are read.
    ASSERT_NE(h, nullptr);
    EXPECT_FLOAT_EQ(h->fade, 0.25f);
    EXPECT_FLOAT_EQ(h->hitBlend, 0.375f);
    EXPECT_EQ(h->hitColor, (Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(h->negative, 1);
    EXPECT_EQ(h->color, (Color{1, 1, 1, 1}));  // fade is the back end's alpha, not the colour's
    const DrawCommand* c = Command("Calm");
    EXPECT_EQ(c->fade, 0);
    EXPECT_EQ(c->hitBlend, 0);
    EXPECT_EQ(c->negative, 0);
    EXPECT_EQ(calm->GetMaterial(), Material{});
}

TEST_F(RendererTest, WorldDrawsBySortingOrderThenFarthestZThenLiveOrder) {
    // The sprites are created out of drawing order on purpose. Front has z 5, the farthest, but
    // its sorting order of 1 outranks depth, so it comes last. Among the others a larger z is
    // drawn earlier, and SameA and SameB, level at 0, keep the order in which they were created.
    Sprite("Near", {0, 0, -1});
    Sprite("Front", {0, 0, 5}, 1);
    Sprite("Far", {0, 0, 3});
    Sprite("SameA", {0, 0, 0});
    Sprite("SameB", {0, 0, 0});
    Step();
    EXPECT_EQ(WorldSources(), (std::vector<std::string>{"Far", "SameA", "SameB", "Near", "Front"}));
}

TEST_F(RendererTest, ZIsTheWorldZThroughParentsAndALaterLiveRendererDrawsLast) {
    GameObject* battle = Object("Battle", {0, 0, 10});
    // Unit has local z 0 but world z 10 through its parent, which puts it behind Ground at 5.
    // Sorting by local z would reverse the first expected list.
    GameObject* unit = battle->CreateChild("Unit");
    unit->AddComponent<SpriteRenderer>()->size = {1, 1};
    SpriteRenderer* ground = Sprite("Ground", {0, 0, 5});
    Step();
    EXPECT_EQ(WorldSources(), (std::vector<std::string>{"Battle/Unit", "Ground"}));
    battle->GetTransform().localPosition.z = 5;  // same z: the order they became live
    Step();
    EXPECT_EQ(WorldSources(), (std::vector<std::string>{"Battle/Unit", "Ground"}));
    // Switching a component or its object off and on again gives it a new place in the live order.
    // Ground is renewed first and Unit second, so at equal z Unit now draws last; swapping these
    // pairs would swap the result.
    ground->SetEnabled(false);
    ground->SetEnabled(true);
    unit->SetActive(false);
    unit->SetActive(true);
    Step();
    EXPECT_EQ(WorldSources(), (std::vector<std::string>{"Ground", "Battle/Unit"}));
}

class SkeletonRendererTest : public RendererTest {
  protected:
    // Puts the animation and the renderer on the same object, since the renderer draws the
    // skeleton it finds there. Each call parses the data afresh, and the animation is returned so
    // that tests can change its slots.
    SkeletonAnimation* AddSkeleton(GameObject* o) {
        auto* animation = o->AddComponent<SkeletonAnimation>(SkeletonData::Parse(kSkeleton));
        o->AddComponent<SkeletonRenderer>();
        return animation;
    }
};

TEST_F(SkeletonRendererTest, AttachmentsDrawAsSpritesOnTheirBonesInSlotOrder) {
    GameObject* mantis = Object("Mantis", {1, 0, 0});
    AddSkeleton(mantis);
    Step();
    // chibang1 has no starting attachment and gives no command. The assertion ends the test on a
    // wrong list, so the lookups below do not read through a null pointer.
    ASSERT_EQ(WorldSources(), (std::vector<std::string>{"Mantis:shenti", "Mantis:dao1"}));
    const DrawCommand* body = Command("Mantis:shenti");
    EXPECT_EQ(body->spriteKey, "Mantis/Body.png");
    // Bone at (0, 50) pixels, region 10 pixels to the right, 200 x 100 pixels = 2 x 1 world units.
    ExpectRect(body->Bounds(), {540 + 96 * 1.1f - 96, 960 - 96 * 0.5f - 48, 192, 96});
    // The arm bone is turned by 90 degrees: its 50 x 20 claw stands upright.
    ExpectRect(Command("Mantis:dao1")->Bounds(), {540 + 96 * 2 - 9.6f, 960 - 48 - 24, 19.2f, 48});
}

TEST_F(SkeletonRendererTest, ANegativeXScaleMirrorsTheWholeSkeleton) {
    GameObject* mantis = Object("Mantis", {1, 0, 0});
    mantis->GetTransform().localScale = {-1, 1, 1};
    AddSkeleton(mantis);
    Step();
    // The claw, 1 unit right of the body bone, now sits 1 unit left of it; every quad is mirrored.
    ExpectRect(Command("Mantis:dao1")->Bounds(), {540 - 9.6f, 960 - 48 - 24, 19.2f, 48});
    const DrawCommand* body = Command("Mantis:shenti");
    // Bounds alone cannot show a flip, as a mirrored rectangle covers the same kind of area. The
    // corner order can: with the image mirrored, corner 0 lies to the right of corner 1.
    EXPECT_GT(body->corners[0].x, body->corners[1].x);
}

TEST_F(SkeletonRendererTest, ChangedAttachmentsMaterialAndHiddenSlotsShow) {
    GameObject* mantis = Object("Mantis");
    SkeletonAnimation* animation = AddSkeleton(mantis);
    // The slots are changed before the first frame, so that frame must already show the new state:
    // shenti under another name, dao1 hidden and chibang1 shown for the first time.
    ASSERT_TRUE(animation->GetSkeleton().SetAttachment("shenti", "shenti_2"));
    ASSERT_TRUE(animation->GetSkeleton().SetAttachment("dao1", ""));
    ASSERT_TRUE(animation->GetSkeleton().SetAttachment("chibang1", "chibang1_0"));
    // The renderer has one material for the whole skeleton, so a single fade value is expected on
    // the command of each visible slot.
    mantis->GetComponent<SkeletonRenderer>()->GetMaterial().SetFloat(Material::kFadeAmount, 0.5f);
    Step();
    ASSERT_EQ(WorldSources(), (std::vector<std::string>{"Mantis:shenti", "Mantis:chibang1"}));
    // Without a region the attachment's own name is the sprite.
    EXPECT_EQ(Command("Mantis:shenti")->spriteKey, "shenti_2");
    EXPECT_EQ(Command("Mantis:chibang1")->fade, 0.5f);
    EXPECT_EQ(Command("Mantis:shenti")->fade, 0.5f);
}

TEST_F(SkeletonRendererTest, EachFrameDrawsTheRegionOfTheAttachmentShownThen) {
    GameObject* mantis = Object("Mantis");
    // Keeps a reference to the live skeleton, so slot changes between frames act on the one being
    // drawn.
    Skeleton& skeleton = AddSkeleton(mantis)->GetSkeleton();
    Step();
    EXPECT_EQ(Command("Mantis:shenti")->spriteKey, "Mantis/Body.png");
    // Kept by value for the comparison further down, after later frames have drawn other
    // attachments. Equal bounds then show that the region's offset and size came back together
    // with its sprite.
    const RectF withRegion = Command("Mantis:shenti")->Bounds();
    ASSERT_TRUE(skeleton.SetAttachment("shenti", "shenti_2"));
    Step();
    EXPECT_EQ(Command("Mantis:shenti")->spriteKey, "shenti_2");
    ASSERT_TRUE(skeleton.SetAttachment("shenti", "shenti_1"));
    ASSERT_TRUE(skeleton.SetAttachment("dao1", ""));
    Step();
    EXPECT_EQ(Command("Mantis:shenti")->spriteKey, "Mantis/Body.png");
    ExpectRect(Command("Mantis:shenti")->Bounds(), withRegion);
    EXPECT_EQ(Command("Mantis:dao1"), nullptr);
    // The setup pose gives dao1 its starting attachment again, so the hidden slot returns with its
    // region's sprite.
    skeleton.SetToSetupPose();
    Step();
    EXPECT_EQ(Command("Mantis:dao1")->spriteKey, "Mantis/Claw.png");
}

TEST_F(SkeletonRendererTest, AttachmentsTakeTheObjectsPlaceInTheWorldOrder) {
    Sprite("Back", {0, 0, 2});
    // Depth 1 lies between the two sprites at 2 and 0. Both slots take the object's depth and stay
    // together; slot order decides only between them.
    AddSkeleton(Object("Mantis", {0, 0, 1}));
    Sprite("Front", {0, 0, 0});
    Step();
    EXPECT_EQ(WorldSources(), (std::vector<std::string>{"Back", "Mantis:shenti", "Mantis:dao1", "Front"}));
}

TEST_F(SkeletonRendererTest, NothingDrawsWithoutASkeletonOnTheObject) {
    // The renderer has no SkeletonAnimation beside it. The frame must pass without drawing
    // anything for it.
    Object("Empty")->AddComponent<SkeletonRenderer>();
    Step();
    EXPECT_TRUE(WorldSources().empty());
}

class RendererTemplateTest : public RendererTest {
  protected:
    // Turns a map of key to text into an asset folder: each text is written under its key, listed
    // in the index with the key as its file name, and the index is saved before the catalogue
    // opens the folder. All assets of a test go in one call, because a second call would replace
    // the index.
    void Write(const std::map<std::string, std::string>& assets) {
        // The JSON library reads a list of pairs that start with strings as an object, so this is
        // an object holding an empty array.
        nlohmann::json index{{"assets", nlohmann::json::array()}};
        for (const auto& [key, text] : assets) {
            // Keys may contain folders, as in Battle/Unit.prefab, and an output stream does not
            // create missing directories.
            std::filesystem::create_directories(std::filesystem::path(mDataDir + "/" + key).parent_path());
            std::ofstream(mDataDir + "/" + key) << text;
            index["assets"].push_back({{"key", key}, {"file", key}});
        }
        std::ofstream(mDataDir + "/AssetIndex.json") << index.dump();
        AssetCatalogue::Instance().Open(mDataDir);
    }
};

TEST_F(RendererTemplateTest, SetsMaterialsOfSpriteAndSkeletonRenderersAndParticleEmission) {
    // Colours appear in both accepted forms, a hex string and an array of four numbers. The
    // emission block names one rate only, so its other values show what stays at the default.
    Write({{"Battle/Unit.prefab", R"({"components": [
        {"class": "SpriteRenderer", "material": {"_FadeAmount": 0.5, "_HitEffectColor": "#FF0000"}},
        {"class": "SkeletonRenderer", "sortingOrder": 3, "material": {"_NegativeAmount": 1,
                                                                     "_Tint": [0, 1, 0, 1]}}],
        "children": [{"name": "Trail", "components": [{"class": "ParticleSystem",
                                                       "emission": {"rateOverDistance": 30}}]}]})"}});
    const Template::Result r = Template::Instantiate("Battle/Unit.prefab", nullptr);
    ASSERT_NE(r.root, nullptr);
    EXPECT_TRUE(r.errors.empty());
    const Material& sprite = r.root->GetComponent<SpriteRenderer>()->GetMaterial();
    EXPECT_EQ(sprite.GetFloat(Material::kFadeAmount), 0.5f);
    EXPECT_EQ(sprite.GetColor(Material::kHitEffectColor), (Color{1, 0, 0, 1}));
    const auto* skeleton = r.root->GetComponent<SkeletonRenderer>();
    EXPECT_EQ(skeleton->sortingOrder, 3);
    EXPECT_EQ(skeleton->GetMaterial().GetFloat(Material::kNegativeAmount), 1);
    EXPECT_EQ(skeleton->GetMaterial().GetColor("_Tint"), (Color{0, 1, 0, 1}));
    const auto* trail = r.root->GetComponentInChildren<ParticleSystem>();
    ASSERT_NE(trail, nullptr);
    // Neither of the next two values is in the template: emission stays enabled and the rate over
    // time stays 10 although the block is present.
    EXPECT_TRUE(trail->emission.enabled);
    EXPECT_EQ(trail->emission.rateOverTime, 10);
    EXPECT_EQ(trail->emission.rateOverDistance, 30);
}

TEST_F(RendererTemplateTest, UnitWithSkeletonAndAnimatorDrawsAndPlaysItsController) {
    // Mantis is driven by a controller whose default state plays idle, while Plain has no Animator
    // and names its start animation itself. Broken asks for a key that is not in the index and for
    // a skeleton file in place of a controller, so each of its two components should report an
    // error.
    Write({{"Battle/Mantis.skel.json",
            R"({"bones": [{"name": "root"}, {"name": "body", "parent": "root"}],
                "slots": [{"name": "shenti", "bone": "body", "attachment": "shenti_1"}],
                "animations": [{"name": "idle", "duration": 1}, {"name": "walk", "duration": 1}]})"},
           {"Battle/Mantis.controller.json",
            R"({"parameters": {"Moving": "bool", "Dead": "trigger"}, "default": "Idle",
                "states": [{"name": "Idle", "skeleton": "idle"}, {"name": "Walk", "skeleton": "walk"}],
                "transitions": [{"from": "Idle", "to": "Walk", "conditions": [["Moving", "if"]]}]})"},
           {"Battle/Mantis.prefab", R"({"components": [
                {"class": "SkeletonAnimation", "skeleton": "Battle/Mantis.skel.json", "timeScale": 1.5},
                {"class": "SkeletonRenderer"},
                {"class": "Animator", "controller": "Battle/Mantis.controller.json"}]})"},
           {"Battle/Plain.prefab", R"({"components": [
                {"class": "SkeletonAnimation", "skeleton": "Battle/Mantis.skel.json", "animationName": "walk"},
                {"class": "SkeletonRenderer"}]})"},
           {"Battle/Broken.prefab", R"({"components": [{"class": "SkeletonAnimation", "skeleton": "Nope"},
                                                     {"class": "Animator", "controller": "Battle/Mantis.skel.json"}]})"}});
    const Template::Result unit = Template::Instantiate("Battle/Mantis.prefab", nullptr);
    ASSERT_TRUE(unit.errors.empty());
    const Template::Result plain = Template::Instantiate("Battle/Plain.prefab", nullptr);
    ASSERT_TRUE(plain.errors.empty());
    auto* animation = unit.root->GetComponent<SkeletonAnimation>();
    EXPECT_EQ(animation->timeScale, 1.5f);
    // Both templates share one parsed skeleton.
    EXPECT_EQ(&animation->Data(), &plain.root->GetComponent<SkeletonAnimation>()->Data());
    // One frame lets both start routes take effect: the controller enters its default state and
    // the plain unit starts the animation it was given.
    Step();
    EXPECT_EQ(animation->GetState().GetCurrent(0)->Name(), "idle");
    EXPECT_EQ(plain.root->GetComponent<SkeletonAnimation>()->GetState().GetCurrent(0)->Name(), "walk");
    // The parameter alone changes nothing visible yet; the controller takes the transition from
    // Idle to Walk in the next frame, and the skeleton's track 0 then plays walk.
    AnimatorOn(unit.root).SetBool("Moving", true);
    Step();
    EXPECT_EQ(animation->GetState().GetCurrent(0)->Name(), "walk");
    EXPECT_EQ(WorldSources(), (std::vector<std::string>{"Mantis:shenti", "Plain:shenti"}));

    const Template::Result broken = Template::Instantiate("Battle/Broken.prefab", nullptr);
    // The count is asserted because the next checks index both entries. They also expect the
    // errors in the order of the components in the template.
    ASSERT_EQ(broken.errors.size(), 2u);
    EXPECT_NE(broken.errors[0].find("cannot load Nope"), std::string::npos);
    EXPECT_NE(broken.errors[1].find("cannot load Battle/Mantis.skel.json"), std::string::npos);
    EXPECT_TRUE(LogContains("animation asset not found: Nope"));
}

}  // namespace
