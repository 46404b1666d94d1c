/*
 * Checks battle effects at two levels: the effect component, which takes scale, side and speed
 * when it is initialised, and the effect entity, which loads a template, places it and removes it
 * after a time. The component tests build the effect by hand and read the values back from its
 * transform or its animation components. The entity tests write small templates first, then follow
 * the effect's object through attachment, pausing, bad configuration and the loss of its unit.
 * Tests that depend on the removal time start the battle first, as that time is framework time.
 */
#include <gtest/gtest.h>

#include "CombatSceneFixture.h"
#include "combat_framework/EffectEntity.h"
#include "combat_framework/EffectNormal.h"
#include "combat_framework/GameUnitView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "framework/widgets/SpriteFrameAnimationComponent.h"

namespace {

using Vorn::Combat::EffectConfig;
using Vorn::Combat::EffectDirectionType;
using Vorn::Combat::EffectNormal;
using Vorn::Combat::GroupType;
using Vorn::Combat::UnitEntity;

class EffectTest : public combat_scene_test::SceneTest {
  protected:
    // The effect is initialised by each test itself, so child objects and animation components can
    // be added before InitEffect looks for them.
    EffectNormal* MakeEffect() { return Scene().CreateObject("effect")->AddComponent<EffectNormal>(); }
    // A creator without a view is enough here, since the mirroring depends on its group alone.
    UnitEntity* Creator(GroupType group) {
        auto* unit = Vorn::Combat::Entity::Create<UnitEntity>(
            static_cast<const Vorn::Combat::UnitDataObject*>(&mAsset));
        unit->mGroupType = group;
        return unit;
    }
};

// The sign of the x scale comes from the direction together with the creator's side, and its size
// from the config. Froward with an enemy and a scale of 2 gives -2, while Backward with the same
// enemy and 1.5 stays at 1.5.
TEST_F(EffectTest, ScaleAndMirroringBySide) {
    using D = EffectDirectionType;
    struct Case {
        EffectDirectionType direction;
        GroupType creator;
        float scale;
        float expectedX;
    };
    const Case cases[] = {
        {D::Froward, GroupType::EnemyTeam, 2, -2},  // Froward: an enemy's effect is mirrored
        {D::Froward, GroupType::SelfTeam, 2, 2},
        {D::Backward, GroupType::SelfTeam, 1.5f, -1.5f},  // Backward mirrors SelfTeam's
        {D::Backward, GroupType::EnemyTeam, 1.5f, 1.5f},
        {D::None, GroupType::EnemyTeam, 1, 1},
        {D::Froward, GroupType::SelfTeam, 0, 3},  // a scale of 0 leaves the object's own
    };
    for (const Case& c : cases) {
        EffectNormal* effect = MakeEffect();
        // The starting scale of 3 shows that the config replaces the scale instead of multiplying
        // it: a config scale of 2 must give 2 and not 6. It is also the value that remains when
        // the config scale is 0.
        effect->GetGameObject()->GetTransform().localScale = {3, 3, 3};
        EffectConfig config;
        config.EffectDirection = c.direction;
        config.Scale = c.scale;
        effect->InitEffect(config, Creator(c.creator), nullptr, {});
        EXPECT_FLOAT_EQ(effect->GetGameObject()->GetTransform().localScale.x, c.expectedX)
            << static_cast<int>(c.direction) << " " << static_cast<int>(c.creator);
    }
}

// Only one component receives the battle's time scale, picked by kind and not by its place in the
// hierarchy. Each block adds a lower-ranking component next to the expected one, except the last,
// where the skeleton is alone.
TEST_F(EffectTest, SpeedGoesToTheAnimatorElseTheFrameAnimationElseTheSkeleton) {
    // Differs from the components' default speed of 1, so a component that was passed over can be
    // told from one that was set.
    mContext->mTimeScale = 1.5f;
    EffectNormal* all = MakeEffect();
    engine::GameObject* model = all->GetGameObject()->CreateChild("model");
    auto* animator = model->AddComponent<engine::Animator>();
    auto* frames = all->GetGameObject()->AddComponent<SpriteFrameAnimationComponent>();
    all->InitEffect({}, nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(animator->speed, 1.5f) << "an animator in the children still comes first";
    EXPECT_FLOAT_EQ(frames->timeSclae, 1);

    EffectNormal* framed = MakeEffect();
    auto* frameOnly =
        framed->GetGameObject()->CreateChild("frames")->AddComponent<SpriteFrameAnimationComponent>();
    // The skeleton sits on the effect's own object and the frame animation on a child, so a search
    // that preferred the nearest component would fail here.
    auto* skeleton = framed->GetGameObject()->AddComponent<engine::SkeletonAnimation>();
    framed->InitEffect({}, nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(frameOnly->timeSclae, 1.5f);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 1);

    EffectNormal* skeletal = MakeEffect();
    auto* only = skeletal->GetGameObject()->AddComponent<engine::SkeletonAnimation>();
    skeletal->InitEffect({}, nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(only->timeScale, 1.5f);
    // Changing the time scale after InitEffect and running a frame must leave the running effect
    // at 1.5.
    mContext->mTimeScale = 3;
    Step(1);
    EXPECT_FLOAT_EQ(only->timeScale, 1.5f) << "set once, when the effect starts";
}

class EffectEntityTest : public combat_scene_test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Spark carries an effect component, Bare loads but has none, and Model offers a HardTop
        // point on a child 1.5 above its root. Between them they cover the normal path, the
        // configuration error and the attachment.
        WriteTemplate("Spark.prefab", R"({"components": [{"class": "EffectNormal"}]})");
        WriteTemplate("Bare.prefab", R"({"name": "Bare"})");
        WriteTemplate("Model.prefab", R"({"components": [{"class": "AnimationConfig",
            "mModelPoints": [{"mViewPointType": "HardTop", "mGameObject": "Top"}]}],
            "children": [{"name": "Top", "transform": {"position": [0, 1.5, 0]}}]})");
    }
    // The model root is assigned before UpdateMode, which puts the model under it. The entity is
    // still missing on return, so callers step once before using UnitOf.
    Vorn::Combat::GameUnitView* Unit(float x) {
        engine::GameObject* object = Scene().CreateObject("unit");
        object->GetTransform().localPosition = {x, 0, 0};
        auto* view = object->AddComponent<Vorn::Combat::GameUnitView>();
        view->mModelRoot = object->CreateChild("ModelRoot");
        view->mUnitData = &mAsset;
        view->mGroupType = GroupType::SelfTeam;
        view->UpdateMode("Model.prefab", 1);
        return view;
    }
    // The same unit serves as creator and target, and null is accepted for an effect that is not
    // attached. The position matters for the unattached case, where it becomes the effect's place
    // in the world.
    Vorn::Combat::EffectEntity* Effect(const std::string& res, bool attach, UnitEntity* unit,
                                       engine::Vector3 at = {}) {
        EffectConfig config;
        config.EffectRes = res;
        config.IsAttachUnit = attach;
        config.ViewPointType = Vorn::Combat::ViewPointType::HardTop;
        auto* effect = Vorn::Combat::Entity::Create<Vorn::Combat::EffectEntity>();
        effect->InitEffect(config, unit, unit, at);
        return effect;
    }
};

TEST_F(EffectEntityTest, AttachedEffectSitsBehindItsPointAndFollowsTheUnit) {
    Vorn::Combat::GameUnitView* view = Unit(2);
    Step(1);
    Vorn::Combat::EffectEntity* effect = Effect("Spark.prefab", true, UnitOf(view));
    engine::GameObject* object = effect->mEffectObj->GetGameObject();
    EXPECT_EQ(object->GetParent()->GetName(), "Top");
    // The effect is parented to the point itself with a local z of -1, so it needs no update of
    // its own to follow the unit.
    EXPECT_EQ(object->GetTransform().localPosition, (engine::Vector3{0, 0, -1}));
    view->SetPosition({5, 0, 0});
    // The sum of the chain: the unit at x 5, the Top child 1.5 up, and the effect's own offset of
    // -1 in z.
    EXPECT_EQ(object->GetWorldPosition(), (engine::Vector3{5, 1.5f, -1}));
    Vorn::Combat::EffectEntity* free = Effect("Spark.prefab", false, UnitOf(view), {1, 2, 0});
    // An unattached effect hangs under the battle context's object even though a unit was given,
    // so moving the unit would not carry it along.
    EXPECT_EQ(free->mEffectObj->GetGameObject()->GetParent(), mContext->GetGameObject());
    EXPECT_EQ(free->mEffectObj->GetGameObject()->GetWorldPosition(), (engine::Vector3{1, 2, 0}));
}

// The effect runs 1.5 s before the pause and 0.6 s after it, 2.1 s of framework time in all. If
// the 3 s of pause counted, it would already be gone at the first check.
TEST_F(EffectEntityTest, RemovedAfterItsFrameworkTimeStandingStillWhilePaused) {
    mContext->StartBattle();
    Vorn::Combat::EffectEntity* effect = Effect("Spark.prefab", false, nullptr);
    Advance(1.5f);
    mContext->PasueBattle();
    Advance(3);
    EXPECT_TRUE(effect->mEffectObj) << "paused: framework time stands still";
    mContext->ResumeBattle();
    Advance(0.6f);
    EXPECT_TRUE(effect->IsDisposed);
    EXPECT_FALSE(effect->mEffectObj);
}

// A template that cannot be found and one that lacks an effect component both log the error, hence
// the count of two. Neither stops the entity's removal timer, so no entity or stray object stays
// behind.
TEST_F(EffectEntityTest, BrokenConfigIsLoggedAndStillRemoved) {
    mContext->StartBattle();
    Vorn::Combat::EffectEntity* missing = Effect("Nothing.prefab", false, nullptr);
    Vorn::Combat::EffectEntity* bare = Effect("Bare.prefab", false, nullptr);
    EXPECT_EQ(LogCount("特效配置错误，检查特效配置"), 2);
    EXPECT_NE(Scene().Find("BattleRoot/Bare"), nullptr);
    Advance(2.1f);
    EXPECT_TRUE(missing->IsDisposed);
    EXPECT_TRUE(bare->IsDisposed);
    EXPECT_EQ(Scene().Find("BattleRoot/Bare"), nullptr) << "the object without an effect goes too";
}

// The attached object is a child of the view and is destroyed with it, while the effect entity
// lives on with an empty reference. Remove must cope with that and still dispose the entity.
TEST_F(EffectEntityTest, EffectOnADestroyedViewGoesWithItAndItsRemovalDoesNothing) {
    mContext->StartBattle();
    Vorn::Combat::GameUnitView* view = Unit(0);
    Step(1);
    Vorn::Combat::EffectEntity* effect = Effect("Spark.prefab", true, UnitOf(view));
    engine::World::Instance().Destroy(view->GetGameObject());
    Step(1);
    EXPECT_FALSE(effect->mEffectObj);
    effect->Remove();
    EXPECT_TRUE(effect->IsDisposed);
}

}  // namespace
