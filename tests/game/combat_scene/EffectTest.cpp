#include <gtest/gtest.h>

#include "CombatSceneFixture.h"
#include "combat_framework/EffectNormal.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "framework/widgets/SpriteFrameAnimationComponent.h"

namespace {

using Vorn::Combat::EffectConfig;
using Vorn::Combat::EffectNormal;
using Vorn::Combat::GroupType;
using Vorn::Combat::UnitEntity;

class EffectTest : public combat_scene_test::SceneTest {
  protected:
    EffectNormal* MakeEffect() { return Scene().CreateObject("effect")->AddComponent<EffectNormal>(); }
    UnitEntity* Creator(GroupType group) {
        auto* unit = Vorn::Combat::Entity::Create<UnitEntity>(
            static_cast<const Vorn::Combat::UnitDataObject*>(&mAsset));
        unit->mGroupType = group;
        return unit;
    }
};

TEST_F(EffectTest, ScaleAndMirroringBySide) {
    struct Case {
        int direction;
        GroupType creator;
        float scale;
        float expectedX;
    };
    const Case cases[] = {
        {1, GroupType::EnemyTeam, 2, -2},  // Froward: an enemy's effect is mirrored
        {1, GroupType::SelfTeam, 2, 2},
        {2, GroupType::SelfTeam, 1.5f, -1.5f},  // Backward mirrors SelfTeam's
        {2, GroupType::EnemyTeam, 1.5f, 1.5f},
        {0, GroupType::EnemyTeam, 1, 1},
        {1, GroupType::SelfTeam, 0, 3},  // a scale of 0 leaves the object's own
    };
    for (const Case& c : cases) {
        EffectNormal* effect = MakeEffect();
        effect->GetGameObject()->GetTransform().localScale = {3, 3, 3};
        EffectConfig config;
        config.EffectDirection = c.direction;
        config.Scale = c.scale;
        effect->InitEffect(config, Creator(c.creator), nullptr, {});
        EXPECT_FLOAT_EQ(effect->GetGameObject()->GetTransform().localScale.x, c.expectedX)
            << c.direction << " " << static_cast<int>(c.creator);
    }
}

TEST_F(EffectTest, SpeedGoesToTheAnimatorElseTheFrameAnimationElseTheSkeleton) {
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
    auto* skeleton = framed->GetGameObject()->AddComponent<engine::SkeletonAnimation>();
    framed->InitEffect({}, nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(frameOnly->timeSclae, 1.5f);
    EXPECT_FLOAT_EQ(skeleton->timeScale, 1);

    EffectNormal* skeletal = MakeEffect();
    auto* only = skeletal->GetGameObject()->AddComponent<engine::SkeletonAnimation>();
    skeletal->InitEffect({}, nullptr, nullptr, {});
    EXPECT_FLOAT_EQ(only->timeScale, 1.5f);
    mContext->mTimeScale = 3;
    Step(1);
    EXPECT_FLOAT_EQ(only->timeScale, 1.5f) << "set once, when the effect starts";
}

}  // namespace
